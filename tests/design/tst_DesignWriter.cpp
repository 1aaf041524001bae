#include "batch/DesignFile.h"
#include "design/DesignWriter.h"

#include <QFile>
#include <QTest>

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The texts a design file gives, as the writer takes them.
DesignTexts textsOf(const DesignFile& design) {
    static const char* const keys[] = {"P1",
                                       "ratio",
                                       "n1",
                                       "lifeYears",
                                       "hoursPerDay",
                                       "workingCondition",
                                       "loadCharacter",
                                       "wheelMaterial",
                                       "wormMaterial",
                                       "z1",
                                       "eta1d",
                                       "eta2d",
                                       "eta3d",
                                       "KA",
                                       "Kv",
                                       "Kbeta",
                                       "sigmaH",
                                       "ZE",
                                       "m3q",
                                       "q",
                                       "d1",
                                       "m",
                                       "rho",
                                       "efficiencyClose",
                                       "YF",
                                       "hHeat",
                                       "temperatureAccepted"};
    DesignTexts texts;
    for (const char* key : keys) {
        if (const DesignValue* value = design.value(key)) {
            texts.emplace(key, value->text);
        }
    }
    return texts;
}

} // namespace

class TestDesignWriter : public QObject {
    Q_OBJECT

private slots:
    void writesTheKeysInTheOrderOfTheSteps() {
        const DesignTexts texts{{"m", "8"},
                                {"P1", "5.5"},
                                {"efficiencyClose", "no"},
                                {"wheelMaterial", "CuSn10P1砂型"},
                                {"ratio", ""},
                                {"z1", "2"},
                                {"unknown", "1"}};
        QCOMPARE(QString::fromStdString(writeDesign(texts, "1.2.3")),
                 QStringLiteral("# 圆柱蜗杆传动设计计算 wormdrive 1.2.3 设计文件\n"
                                "\n# 第1步\n"
                                "P1 = 5.5\n"
                                "ratio = \n"
                                "wheelMaterial = CuSn10P1砂型\n"
                                "\n# 第2步\n"
                                "z1 = 2\n"
                                "\n# 第3步\n"
                                "m = 8\n"
                                "\n# 第4步\n"
                                "efficiencyClose = no\n"));
    }

    void readsBackAsTheSameDesign_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("closed drive") << QStringLiteral("closed_drive.design");
        QTest::newRow("within limits") << QStringLiteral("closed_drive_within_limits.design");
        QTest::newRow("open drive") << QStringLiteral("open_drive.design");
        QTest::newRow("bending failed") << QStringLiteral("refused/bending_failed.design");
        QTest::newRow("empty entries") << QStringLiteral("refused/entries_empty.design");
    }
    void readsBackAsTheSameDesign() {
        QFETCH(QString, file);
        const QString path = QStringLiteral(WORMDRIVE_TEST_DATA "/batch/") + file;
        QString error;
        const auto original = DesignFile::parse(readFile(path), path, &error);
        QVERIFY2(original, qPrintable(error));
        const DesignTexts texts = textsOf(*original);
        const std::string written = writeDesign(texts, "1.0.0");
        const auto reread =
            DesignFile::parse(QByteArray::fromStdString(written), QStringLiteral("x"), &error);
        QVERIFY2(reread, qPrintable(error));
        QCOMPARE(textsOf(*reread), texts);
        // Lists keep their item: a position written as such reads as the same item.
        for (const char* list :
             {"workingCondition", "loadCharacter", "wheelMaterial", "wormMaterial"}) {
            QCOMPARE(reread->value(list)->position, original->value(list)->position);
        }
        QCOMPARE(writeDesign(textsOf(*reread), "1.0.0"), written);
    }
};

QTEST_APPLESS_MAIN(TestDesignWriter)
#include "tst_DesignWriter.moc"
