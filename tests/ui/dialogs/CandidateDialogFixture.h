#pragma once

#include "FreshSession.h"
#include "WindowProbe.h"
#include "design/Design.h"
#include "design/DesignRun.h"
#include "dialogs/CandidateDialog.h"
#include "dialogs/CandidateModel.h"
#include "steps/Formm3q.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <memory>

// What the tests of the candidate table share: step 3 of the closed drive shown, [σH] and ZE
// typed, the table opened and its rows found by m and d1.

inline Design closedDrive() {
    QFile file(QStringLiteral(WORMDRIVE_TEST_DATA "/design/candidates_closed.design"));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("no design");
    }
    std::string error;
    const auto design = Design::parse(file.readAll().toStdString(), "closed.design", &error);
    if (!design) {
        qFatal("%s", error.c_str());
    }
    return *design;
}

class CandidateDialogFixture : protected FreshSession {
protected:
    QLineEdit* entry(const char* name) {
        return namedChild<QLineEdit>(window.get(), QString::fromUtf8(name));
    }
    QPushButton* candidatesButton() {
        return namedChild<QPushButton>(window.get(), QStringLiteral("cmdCandidates"));
    }
    // [σH] and ZE typed: the required m³q is shown and the worm entries open.
    void typeRequiredM3q() {
        QTest::keyClicks(entry("TextσH"), "150");
        entry("TextZE")->setFocus();
        QTest::keyClicks(entry("TextZE"), "160");
    }
    CandidateDialog* openDialog() {
        QTest::mouseClick(candidatesButton(), Qt::LeftButton);
        CandidateDialog* dialog = window->candidateDialog();
        if (dialog) {
            view = namedChild<QTableView>(dialog, QStringLiteral("tableCandidates"));
        }
        return dialog;
    }
    // The row of the view showing that m and d1.
    QModelIndex rowOf(const QString& m, const QString& d1) {
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QModelIndex index = view->model()->index(row, CandidateModel::M);
            if (index.data().toString() == m &&
                index.siblingAtColumn(CandidateModel::D1).data().toString() == d1) {
                return index;
            }
        }
        return {};
    }

    std::unique_ptr<Formm3q> window;
    QTableView* view = nullptr;

    // Step 3 shown and active with the record as steps 1 and 2 of the design leave it.
    void showStepThree() {
        // The record as steps 1 and 2 of the design leave it, h of step 5 given.
        DesignResult before;
        const auto point = DesignRun(closedDrive()).runToRequiredM3q(before);
        QVERIFY(point);
        record = point->result.record;
        record.m3qMin = 0;
        record.hHeat = 15;
        newSession();
        navigator.choices.wheelMaterialIndex = point->wheelMaterialIndex;
        navigator.choices.wheelMaterialText = QStringLiteral("CuSn10P1金属型");
        navigator.choices.loadCharacter = QStringLiteral("载荷均匀");
        navigator.choices.workingCondition = point->workingCondition;
        navigator.choices.wormMaterialIndex = point->wormMaterialIndex;
        window = std::make_unique<Formm3q>(*session);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        view = nullptr;
    }

    // After each test: step 3 goes, and every box scripted for it was shown.
    void closeStepThree() {
        window.reset();
        VERIFY_INTERACTION_DONE(interaction);
    }
};
