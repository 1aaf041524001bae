/*
 * A candidate table goes out in two forms. text gathers a head row and one row of strings per
 * candidate, takes each column's widest display width, and right-aligns every column but the
 * verdict, so Chinese text lines up in a terminal. json writes the members by hand, one candidate
 * object per line. Both list only the quantities ReachedQuantities allows: text shows "—" for the
 * others and json leaves them out.
 */
#include "CandidateOutput.h"

#include "JsonText.h"
#include "ShownText.h"
#include "record/NumberText.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

namespace {

// The columns a text terminal gives a character: two for the wide East Asian
// characters, one for the others.
int displayWidth(const QString& text) {
    // Each UTF-16 unit is counted alone: "蜗杆" is 4 columns and "m³q" is 3, since ³ lies outside
    // the wide ranges.
    int width = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) ||
                          (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0xF900 && u <= 0xFAFF) ||
                          (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60) ||
                          (u >= 0xFFE0 && u <= 0xFFE6);
        width += wide ? 2 : 1;
    }
    return width;
}

QString padded(const QString& text, int width, bool left) {
    // Never negative here, since each width is its column's maximum: "12" padded to 5 on the right
    // becomes three blanks, then "12".
    const QString blanks(width - displayWidth(text), u' ');
    return left ? text + blanks : blanks + text;
}

// The text of a quantity the candidate's run computed, "—" for one it did not reach.
QString quantityText(const Candidate& candidate, std::string_view key) {
    // Only the first `reached` entries of kCandidateQuantities were computed, so the search is
    // limited to them.
    const std::size_t reached = ReachedQuantities(candidate);
    for (std::size_t i = 0; i < reached; ++i) {
        if (kCandidateQuantities[i].key == key) {
            return QString::fromStdString(
                numberText(candidate.result.record.*(kCandidateQuantities[i].field)));
        }
    }
    return QStringLiteral("—");
}

QStringList textRow(const Candidate& candidate) {
    const WormRow& row = candidate.row;
    const QString d1 = QString::fromStdString(row.d1Text);
    const QString sigmaF = quantityText(candidate, "sigmaF");
    // Cells follow the head row's order. σF and its allowed value share one cell as "σF/[σF]";
    // when σF itself was not reached, the cell is a single "—".
    return {QString::fromStdString(row.mText),
            row.bracketed ? u'(' + d1 + u')' : d1,
            QString::fromStdString(row.qText),
            QString::fromStdString(row.m3qText),
            QString::fromStdString(numberText(candidate.a)),
            quantityText(candidate, "v2"),
            quantityText(candidate, "vs"),
            quantityText(candidate, "eta"),
            sigmaF == u"—" ? sigmaF : sigmaF + u'/' + quantityText(candidate, "sigmaFAllow"),
            quantityText(candidate, "deltaT"),
            shownText(CandidateVerdictText(candidate))};
}

} // namespace

QByteArray CandidateOutput::text(const CandidateTable& table) {
    std::vector<QStringList> rows{{QStringLiteral("m"), QStringLiteral("d1"), QStringLiteral("q"),
                                   QStringLiteral("m³q"), QStringLiteral("a"), QStringLiteral("V2"),
                                   QStringLiteral("Vs"), QStringLiteral("η"),
                                   QStringLiteral("σF/[σF]"), QStringLiteral("Δt"),
                                   QCoreApplication::translate("CandidateOutput", "结论")}};
    for (const Candidate& candidate : table.candidates) {
        rows.push_back(textRow(candidate));
    }
    // Every row has the head row's eleven cells, so its size sets the column count.
    const qsizetype columns = rows.front().size();
    std::vector<int> widths(static_cast<std::size_t>(columns), 0);
    // The head row is measured too, so a column is never narrower than its head.
    for (const QStringList& row : rows) {
        for (qsizetype c = 0; c < columns; ++c) {
            widths[static_cast<std::size_t>(c)] =
                std::max(widths[static_cast<std::size_t>(c)], displayWidth(row[c]));
        }
    }
    QString out = QCoreApplication::translate(
                      "CandidateOutput",
                      "要求m³q≥%1，满足的蜗杆参数共%2行（按中心距a排列，单位mm、m/s、MPa、℃）\n")
                      .arg(QString::fromStdString(numberText(table.m3qMin)))
                      .arg(table.candidates.size());
    // With no candidate, the title line is followed only by the reason no row qualifies; the head
    // row is not printed.
    if (table.candidates.empty()) {
        return (out + shownText(table.noRow) + u'\n').toUtf8();
    }
    for (const QStringList& row : rows) {
        QStringList cells;
        for (qsizetype c = 0; c < columns; ++c) {
            const bool last = c + 1 == columns;
            // Numbers to the right; the verdict, last, to the left and unpadded.
            cells << (last ? row[c] : padded(row[c], widths[static_cast<std::size_t>(c)], false));
        }
        out += cells.join(QStringLiteral("  ")) + u'\n';
    }
    return out.toUtf8();
}

QByteArray CandidateOutput::json(const CandidateTable& table) {
    QByteArray out = "{\n  \"m3qMin\": " + jsonNumber(table.m3qMin) + ",\n";
    // tableChoice appears only when set and noRow only when it has text, so a reader must treat
    // both as optional.
    if (table.tableChoice) {
        out += "  \"tableChoice\": " + QByteArray::number(qulonglong(*table.tableChoice)) + ",\n";
    }
    if (!table.noRow.empty()) {
        out += "  \"noRow\": " + jsonString(table.noRow) + ",\n";
    }
    out += "  \"candidates\": [";
    // Commas are placed by hand: each candidate after the first is preceded by ",", and an empty
    // list closes as "[]" on the same line.
    bool first = true;
    for (const Candidate& candidate : table.candidates) {
        const WormRow& row = candidate.row;
        const DesignResult& result = candidate.result;
        QByteArray members;
        // Within one candidate object, every member after the first is preceded by ", ".
        const auto member = [&members](std::string_view name, const QByteArray& value) {
            members +=
                (members.isEmpty() ? "" : ", ") + jsonString(std::string(name)) + ": " + value;
        };
        // The row's values as the parameter list writes them (q 10, not 10.000).
        member("m", jsonNumber(result.record.m));
        member("d1", jsonNumber(result.record.d1));
        member("q", jsonNumber(result.record.q));
        // m3q comes from the table row itself rather than from the run's record.
        member("m3q", QByteArray::number(row.m3q));
        member("bracketed", row.bracketed ? "true" : "false");
        member("a", jsonNumber(candidate.a));
        const bool complete = result.outcome == DesignOutcome::Complete;
        member("outcome", jsonString(complete ? "complete" : "stopped"));
        // A stopped run adds where it stopped: the step, the entry or button, and the message.
        if (!complete) {
            member("step", QByteArray::number(result.stop.step));
            member("where", jsonString(result.stop.where));
            member("message", jsonString(result.stop.text));
        }
        const std::size_t reached = ReachedQuantities(candidate);
        for (std::size_t i = 0; i < reached; ++i) {
            member(kCandidateQuantities[i].key,
                   jsonNumber(result.record.*(kCandidateQuantities[i].field)));
        }
        out += (first ? "\n    {" : ",\n    {") + members + "}";
        first = false;
    }
    out += first ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}
