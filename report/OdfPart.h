#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>
#include <initializer_list>
#include <utility>

// The XML of one part, with the prefixes of OpenDocument declared at its root.
class OdfPart {
public:
    explicit OdfPart(const QString& root);

    QXmlStreamWriter& w() { return w_; }

    QByteArray finish() {
        w_.writeEndElement();
        w_.writeEndDocument();
        return bytes_;
    }

private:
    QByteArray bytes_;
    QXmlStreamWriter w_;
};

// Writes each attribute of `list` on the element just started.
void attributes(QXmlStreamWriter& w, std::initializer_list<std::pair<const char*, QString>> list);

// A length in centimetres as OpenDocument writes it: "1.250cm".
QString cm(double value);
