#pragma once

#include "design/CandidateTable.h"

#include <QDialog>

class CandidateModel;
class Interaction;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

// The candidate table of step 3: every row of the worm parameter table that
// meets the required m³q, worked to the end, side by side. Modeless; "选用"
// (or a double click) hands the chosen row's four texts to step 3 and closes
// the dialog, after asking for a row that stops on the way; "关闭" closes it.
// Made once and shown again: each showing renews the table.
class CandidateDialog : public QDialog {
    Q_OBJECT

public:
    explicit CandidateDialog(Interaction& interaction, QWidget* parent = nullptr);
    ~CandidateDialog() override;

    // Lays the dialog out and makes its window while nothing is shown, so that
    // its first showing costs no more than a showing again: in pieces for
    // idle time, each call the next piece, true while pieces are left;
    // prepare() does all that are left.
    bool prepareNextPiece();
    void prepare() {
        while (prepareNextPiece()) {
        }
    }

    // Shows the table ordered by a, the row m = auto takes current and
    // highlighted; without rows, why none qualifies. `note` says what the
    // table assumed.
    void showTable(CandidateTable table, const QString& note);

    const CandidateModel& model() const { return *model_; }

signals:
    // The texts of the chosen row for the m³q, q, d1 and m entries.
    void chosen(const QString& m3q, const QString& q, const QString& d1, const QString& m);

private:
    void choose(const QModelIndex& index);
    void selectionChanged();
    // The heading: the required m³q, the rows and what they are ordered by.
    void showHeading();
    // Every column as wide as its widest text, measured once for the table.
    void fitColumns();

    Interaction& interaction_;
    CandidateModel* model_;
    QSortFilterProxyModel* sorted_;
    QTableView* view_;
    QLabel* heading_;
    QLabel* noRow_;
    QLabel* legend_;
    QLabel* note_;
    QPushButton* chooseButton_;
    QPushButton* closeButton_;
    int preparedPieces_ = 0;
};
