/*
 * Caches each cell for the candidate table as a Qt table model. setTable takes a CandidateTable
 * and, inside one model reset, works out every cell's display text and sort value into shown_ and
 * sortValues_. data then answers display and sort requests from those caches, and works out
 * tooltips, grey text, the best row's yellow background and bold font, and alignment on each
 * request. The file-local helpers map a column to an entry of kCandidateQuantities, read that
 * value only if the candidate's run reached it, and name where a stopped run halted.
 */
#include "dialogs/CandidateModel.h"

#include "ShownText.h"

#include "pictures/SongFont.h"
#include "record/NumberText.h"
#include "session/Text.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QPalette>

#include <limits>
#include <optional>

namespace {

// The quantity of kCandidateQuantities a column shows; -1 for the row's own texts.
int quantityOf(int column) {
    // Columns M, D1, Q, M3q, A and Verdict fall to the default case, so they return -1 and are
    // shown from the row's own fields instead.
    switch (column) {
    case CandidateModel::V2:
        return 0;
    case CandidateModel::Vs:
        return 2;
    case CandidateModel::Eta:
        return 4;
    case CandidateModel::SigmaF:
        return 7;
    case CandidateModel::SigmaFAllow:
        return 8;
    case CandidateModel::DeltaT:
        return 10;
    default:
        return -1;
    }
}

// The value of a quantity the candidate's run computed; nullopt when it stopped before.
std::optional<float> quantity(const Candidate& candidate, int column) {
    const int index = quantityOf(column);
    // Index -1 and any index at or past the count ReachedQuantities gives both yield nullopt, so a
    // run that stopped early leaves its later columns empty; the cast is done only after the index
    // is known to be non-negative.
    if (index < 0 || static_cast<std::size_t>(index) >= ReachedQuantities(candidate)) {
        return std::nullopt;
    }
    // Each kCandidateQuantities entry holds a pointer to a member of the record, so one table
    // serves every quantity column.
    return candidate.result.record.*(kCandidateQuantities[static_cast<std::size_t>(index)].field);
}

// Stopped and Unusable both count as not complete here, so both get the grey text in data.
bool complete(const Candidate& candidate) {
    return candidate.result.outcome == DesignOutcome::Complete;
}

// A message as a tooltip: its CR LF as line breaks.
QString messageText(const QString& text) {
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Where a run stopped: the entry or button as its window labels it.
QString stopPlace(const DesignStop& stop) {
    // Indexed by step minus one, so step 1 takes the first context and step 3 takes "Formm3q"; the
    // where text is looked up in that window's translations.
    static constexpr const char* kWindows[] = {"FormWoGanMain", "FormZK", "Formm3q", "Formv",
                                               "FormSigmaF"};
    // When no translation exists, translate returns its source unchanged, so an equal result falls
    // through to shownText on the raw text.
    if (stop.step >= 1 && stop.step <= 5) {
        const QString where =
            QCoreApplication::translate(kWindows[stop.step - 1], stop.where.c_str());
        if (where.toStdString() != stop.where) {
            return where;
        }
    }
    return shownText(stop.where);
}

} // namespace

CandidateModel::CandidateModel(QObject* parent)
    : QAbstractTableModel(parent), bestFont_(songFont(10.5, true)),
      stoppedText_(QApplication::palette().brush(QPalette::Disabled, QPalette::Text)) {}

// The caches are rebuilt between beginResetModel and endResetModel, so attached views and the sort
// proxy drop every old index before they ask again.
void CandidateModel::setTable(CandidateTable table) {
    beginResetModel();
    table_ = std::move(table);
    // tableChoice is an optional row index; when it has no value, best_ is -1 and no row gets the
    // highlight.
    best_ = table_.tableChoice ? static_cast<int>(*table_.tableChoice) : -1;
    shown_.assign(table_.candidates.size(), {});
    sortValues_.assign(table_.candidates.size(), {});
    for (std::size_t row = 0; row < table_.candidates.size(); ++row) {
        for (int column = 0; column < ColumnCount; ++column) {
            const auto at = static_cast<std::size_t>(column);
            shown_[row][at] = display(table_.candidates[row], column);
            sortValues_[row][at] = sortValue(table_.candidates[row], column);
        }
    }
    endResetModel();
}

// at() throws on an out-of-range row rather than reading past the vector; data checks the row
// bound before it calls this.
const Candidate& CandidateModel::candidate(int row) const {
    return table_.candidates.at(static_cast<std::size_t>(row));
}

// A flat table: a valid parent has no children.
int CandidateModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.candidates.size());
}

int CandidateModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CandidateModel::display(const Candidate& candidate, int column) const {
    const WormRow& row = candidate.row;
    switch (column) {
    case M:
        return toQt(row.mText);
    case D1:
        return row.bracketed ? QStringLiteral("(%1)").arg(toQt(row.d1Text)) : toQt(row.d1Text);
    case Q:
        return toQt(row.qText);
    case M3q:
        return toQt(row.m3qText);
    case A:
        return toQt(numberText(candidate.a));
    case Verdict:
        return shownText(CandidateVerdictText(candidate));
    default:
        if (const auto value = quantity(candidate, column)) {
            return toQt(numberText(*value));
        }
        return QStringLiteral("—");
    }
}

QVariant CandidateModel::sortValue(const Candidate& candidate, int column) const {
    const WormRow& row = candidate.row;
    switch (column) {
    case M:
        return toQt(row.mText).toDouble();
    case D1:
        return toQt(row.d1Text).toDouble();
    case Q:
        return toQt(row.qText).toDouble();
    case M3q:
        return row.m3q;
    case A:
        return static_cast<double>(candidate.a);
    case Verdict:
        // Complete rows first, then by the step they stopped in.
        return complete(candidate) ? 9 : candidate.result.stop.step;
    default:
        if (const auto value = quantity(candidate, column)) {
            return static_cast<double>(*value);
        }
        // A value the run never reached sorts after every number.
        return std::numeric_limits<double>::infinity();
    }
}

// Lines are joined with newlines; an empty result means no tooltip, because data turns an empty
// string into an empty QVariant.
QString CandidateModel::toolTip(const Candidate& candidate) const {
    QStringList lines;
    if (candidate.row.bracketed) {
        lines << tr("带括号的蜗杆直径尽可能不用。");
    }
    const DesignResult& result = candidate.result;
    if (result.outcome == DesignOutcome::Stopped) {
        const DesignStop& stop = result.stop;
        // A stop with a source message is formatted with its args; otherwise its plain text is
        // used.
        lines << tr("第%1步 %2：").arg(stop.step).arg(stopPlace(stop))
              << messageText(stop.source != nullptr ? shownText(stop.source, stop.args)
                                                    : shownText(stop.text));
    } else if (result.outcome == DesignOutcome::Unusable) {
        lines << messageText(shownText(result.cause));
    }
    return lines.join(u'\n');
}

QVariant CandidateModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    // Rows past the table were rejected above, so candidate() cannot throw here.
    const Candidate& shown = candidate(index.row());
    const auto row = static_cast<std::size_t>(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return shown_[row][column];
    case SortRole:
        return sortValues_[row][column];
    case Qt::ToolTipRole: {
        // Built on every request and not cached, unlike the display and sort values.
        const QString tip = toolTip(shown);
        return tip.isEmpty() ? QVariant() : tip;
    }
    case Qt::ForegroundRole:
        if (!complete(shown)) {
            return stoppedText_;
        }
        return {};
    case Qt::BackgroundRole:
        if (index.row() == best_) {
            return QBrush(QColor(0xFF, 0xF3, 0xB0)); // a light yellow, like a marker pen
        }
        return {};
    case Qt::FontRole:
        if (index.row() == best_) {
            return bestFont_;
        }
        return {};
    case Qt::TextAlignmentRole:
        // Only the verdict, a sentence, is left-aligned; every other column holds a number and is
        // right-aligned.
        return index.column() == Verdict ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                         : int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

// The order must follow the Column enum; value() returns an empty string for a column outside it.
QString CandidateModel::sortName(int column) {
    const QStringList names{
        tr("模数m"),      tr("蜗杆分度圆直径d1"), tr("直径系数q"),  QStringLiteral("m³q"),
        tr("中心距a"),    tr("蜗轮圆周速度V2"),   tr("滑动速度Vs"), tr("传动效率η"),
        tr("弯曲应力σF"), tr("许用弯曲应力[σF]"), tr("温升Δt"),     tr("结论")};
    return names.value(column);
}

QVariant CandidateModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers are hidden by the dialog, so vertical requests just get the base class's
    // default.
    if (orientation != Qt::Horizontal) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // Unit-bearing symbols are kept out of translation; only the verdict heading goes through tr.
    const QStringList heads{
        QStringLiteral("m(mm)"),     QStringLiteral("d1(mm)"), QStringLiteral("q"),
        QStringLiteral("m³q(mm³)"),  QStringLiteral("a(mm)"),  QStringLiteral("V2(m/s)"),
        QStringLiteral("Vs(m/s)"),   QStringLiteral("η"),      QStringLiteral("σF(MPa)"),
        QStringLiteral("[σF](MPa)"), QStringLiteral("Δt(℃)"),  tr("结论")};
    const QStringList tips{
        tr("蜗杆模数"),
        tr("蜗杆分度圆直径，带括号的尽可能不用"),
        tr("蜗杆直径系数"),
        tr("蜗杆基本参数表中的m³q"),
        tr("蜗杆传动的中心距"),
        tr("蜗轮圆周速度"),
        tr("蜗杆的滑动速度"),
        tr("传动效率"),
        tr("蜗轮实际弯曲应力"),
        tr("蜗轮许用弯曲应力"),
        tr("润滑油的温升（闭式传动）"),
        tr("完成，或停在第几步及原因"),
    };
    if (role == Qt::DisplayRole) {
        return heads.value(section);
    }
    if (role == Qt::ToolTipRole) {
        return tips.value(section);
    }
    return {};
}
