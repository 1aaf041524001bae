#pragma once

#include "design/Design.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

// The designs the tests of the candidate table start from: the design files of the test data,
// and the closed drive with a given power.

inline const QString kData = QStringLiteral(WORMDRIVE_TEST_DATA "/design");

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline Design designFile(const QString& name) {
    std::string error;
    const auto design =
        Design::parse(readFile(kData + u'/' + name).toStdString(), name.toStdString(), &error);
    if (!design) {
        qFatal("%s", error.c_str());
    }
    return *design;
}

// The design with the closed drive's step 1 and 2 data and a given power.
inline Design withPower(const char* power) {
    Design design = designFile(QStringLiteral("candidates_closed.design"));
    design.set("P1", power);
    return design;
}
