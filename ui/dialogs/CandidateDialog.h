#pragma once

#include "design/CandidateTable.h"

#include <QDialog>

class CandidateModel;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

// The candidate table of step 3: every row of the worm parameter table that
// meets the required m³q, worked to the end, side by side. Modeless; "选用"
// (or a double click) hands the chosen row's four texts to step 3 and closes
// the dialog; "关闭" closes it.
class CandidateDialog : public QDialog {
    Q_OBJECT

public:
    explicit CandidateDialog(QWidget* parent = nullptr);
    ~CandidateDialog() override;

    // Shows the table, ordered by a, the best row current; `note` says what
    // the table assumed.
    void showTable(CandidateTable table, const QString& note);

    const CandidateModel& model() const { return *model_; }

signals:
    // The texts of the chosen row for the m³q, q, d1 and m entries.
    void chosen(const QString& m3q, const QString& q, const QString& d1, const QString& m);

private:
    void choose(const QModelIndex& index);
    void selectionChanged();

    CandidateModel* model_;
    QSortFilterProxyModel* sorted_;
    QTableView* view_;
    QLabel* heading_;
    QLabel* note_;
    QPushButton* chooseButton_;
    QPushButton* closeButton_;
};
