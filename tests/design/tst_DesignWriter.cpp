/*
 * Checks that writeDesign turns a map of key texts into a design file: a header line with the
 * given version, then the keys under a heading for each step, in step order. Keys unknown to
 * DesignKey are dropped. Sample files are parsed, converted to texts with textsOf, written and
 * parsed again. The result must give the same texts and list positions, and a second write must
 * match the first byte for byte.
 */
#include "design/Design.h"
#include "design/DesignKey.h"
#include "design/DesignWriter.h"

#include <QFile>
#include <QTest>

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened yields an empty array, which parse then refuses, so the test
    // fails with parse's message.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The texts a design file gives, as the writer takes them.
DesignTexts textsOf(const Design& design) {
    DesignTexts texts;
    // Walking DesignKey::all() keeps only known keys that the design actually gives.
    for (const DesignKey& key : DesignKey::all()) {
        if (const DesignValue* value = design.value(key.name)) {
            texts.emplace(key.name, value->text);
        }
    }
    return texts;
}

} // namespace

class TestDesignWriter : public QObject {
    Q_OBJECT

private slots:
    // Keys are placed by their step, whatever their order in the map. An empty value is written as
    // "ratio = " with a trailing blank. The unknown key is left out, and steps with no given key,
    // such as step 5, get no heading.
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
        QTest::newRow("looked up") << QStringLiteral("auto_closed_drive.design");
    }
    void readsBackAsTheSameDesign() {
        QFETCH(QString, file);
        const QString path = QStringLiteral(WORMDRIVE_TEST_DATA "/batch/") + file;
        std::string error;
        const auto original =
            Design::parse(readFile(path).toStdString(), path.toStdString(), &error);
        QVERIFY2(original, error.c_str());
        const DesignTexts texts = textsOf(*original);
        const std::string written = writeDesign(texts, "1.0.0");
        // The reread file gets the name "x", which only affects messages.
        const auto reread = Design::parse(written, "x", &error);
        QVERIFY2(reread, error.c_str());
        QCOMPARE(textsOf(*reread), texts);
        // Lists keep their item: a position written as such reads as the same item.
        for (const char* list :
             {"workingCondition", "loadCharacter", "wheelMaterial", "wormMaterial"}) {
            // value(list) is dereferenced unchecked, so every listed sample file must give all
            // four list keys.
            QCOMPARE(reread->value(list)->position, original->value(list)->position);
        }
        // Writing the reread texts again must reproduce the same file, so writing is stable.
        QCOMPARE(writeDesign(textsOf(*reread), "1.0.0"), written);
    }
};

QTEST_APPLESS_MAIN(TestDesignWriter)
#include "tst_DesignWriter.moc"
