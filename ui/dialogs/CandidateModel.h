#pragma once

#include "design/CandidateTable.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QFont>

#include <array>
#include <vector>

// The candidate table as a model: one row per candidate, in the order of the
// table (a ascending), a sort value for every cell. Stopped rows are grey
// with their message as a tooltip; the row m = auto takes (the table note's
// choice) is highlighted; a bracketed d1 shows in brackets.
class CandidateModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        M,
        D1,
        Q,
        M3q,
        A,
        V2,
        Vs,
        Eta,
        SigmaF,
        SigmaFAllow,
        DeltaT,
        Verdict,
        ColumnCount
    };
    // The value a column sorts by: numbers as numbers, texts as texts.
    static constexpr int SortRole = Qt::UserRole;

    explicit CandidateModel(QObject* parent = nullptr);

    void setTable(CandidateTable table);
    const CandidateTable& table() const { return table_; }
    const Candidate& candidate(int row) const;
    // The row m = auto takes; -1 when no row qualifies.
    int bestRow() const { return best_; }
    // What the table is ordered by when sorted by `column`, for the heading:
    // "中心距a".
    static QString sortName(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant display(const Candidate& candidate, int column) const;
    QVariant sortValue(const Candidate& candidate, int column) const;
    QString toolTip(const Candidate& candidate) const;

    CandidateTable table_;
    int best_ = -1;
    // Every cell's text and sort value, made once for each table: a view
    // asks for them at every paint.
    std::vector<std::array<QVariant, ColumnCount>> shown_;
    std::vector<std::array<QVariant, ColumnCount>> sortValues_;
    QFont bestFont_;
    QBrush stoppedText_;
};
