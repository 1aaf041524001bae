#include "dialogs/CandidateDialog.h"

#include "ShownText.h"

#include "dialogs/ActivationRepaintFilter.h"
#include "dialogs/CandidateCellDelegate.h"
#include "dialogs/CandidateModel.h"
#include "entries/PrimeLook.h"
#include "entries/ResultBox.h"
#include "entries/ReturnPressesButton.h"
#include "entries/ShowingAhead.h"
#include "pictures/SongFont.h"
#include "record/NumberText.h"
#include "session/Interaction.h"
#include "session/Text.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The face sets its lines without leading: the note's two lines get the
// spacing of ordinary text.
QString withLineSpacing(const QString& html) {
    return QStringLiteral("<div style=\"line-height:125%\">") + html + QStringLiteral("</div>");
}
} // namespace

CandidateDialog::CandidateDialog(Interaction& interaction, QWidget* parent)
    : QDialog(parent), interaction_(interaction), model_(new CandidateModel(this)),
      sorted_(new QSortFilterProxyModel(this)), view_(new QTableView(this)),
      heading_(new QLabel(this)), noRow_(new QLabel(this)), legend_(new QLabel(this)),
      note_(new QLabel(this)), chooseButton_(new QPushButton(tr("选用"), this)),
      closeButton_(new QPushButton(tr("关闭"), this)) {
    setWindowTitle(tr("候选方案"));
    setObjectName(QStringLiteral("CandidateDialog"));
    view_->setObjectName(QStringLiteral("tableCandidates"));
    chooseButton_->setObjectName(QStringLiteral("cmdChoose"));
    closeButton_->setObjectName(QStringLiteral("cmdClose"));
    heading_->setObjectName(QStringLiteral("labelRequired"));
    noRow_->setObjectName(QStringLiteral("labelNoRow"));
    legend_->setObjectName(QStringLiteral("labelLegend"));
    note_->setObjectName(QStringLiteral("labelNote"));

    // The window's look: texts and the table in 宋体 10.5 pt, buttons bold.
    setFont(songFont(10.5));
    for (QPushButton* button : {chooseButton_, closeButton_}) {
        button->setFont(songFont(10.5, true));
        button->setFixedSize(80, 33);
        button->setAutoDefault(false);
    }
    chooseButton_->setToolTip(tr("把所选方案的m³q、q、d1、m填入第3步的输入框"));
    legend_->setText(tr("黄底粗体的行：m取auto时按表注选取的行（m³q最小，d1不带括号的优先）。"));
    legend_->setToolTip(tr("打开时选中此行；单击列标题可按该列排序"));
    noRow_->setWordWrap(true);
    note_->setWordWrap(true);
    note_->setTextFormat(Qt::RichText);
    applySystemColours(this);
    // Return presses the focused button; in the table it chooses the row.
    new ReturnPressesButton(this);

    sorted_->setSourceModel(model_);
    sorted_->setSortRole(CandidateModel::SortRole);
    view_->setModel(sorted_);
    view_->setItemDelegate(new CandidateCellDelegate(view_));
    view_->setSortingEnabled(true);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->verticalHeader()->hide();
    // Widths are measured once for each table (fitColumns), not at every layout.
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view_->horizontalHeader()->setStretchLastSection(false);
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 8);
    view_->setTabKeyNavigation(false);
    view_->setWordWrap(false);
    // A selected row stays readable while another window is active: dark
    // text on the grey the selection takes then.
    QPalette colours = view_->palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0xD4, 0xD4, 0xD4));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     colours.color(QPalette::Active, QPalette::Text));
    view_->setPalette(colours);
    ActivationRepaintFilter::installOnViews(*this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(legend_);
    buttons->addStretch();
    buttons->addWidget(chooseButton_);
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(noRow_);
    layout->addWidget(view_);
    layout->addWidget(note_);
    layout->addLayout(buttons);
    resize(860, 560);

    // A double click activates the row too: one handler, so one question.
    connect(view_, &QTableView::activated, this, &CandidateDialog::choose);
    connect(chooseButton_, &QPushButton::clicked, this,
            [this] { choose(view_->selectionModel()->currentIndex()); });
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);
    connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CandidateDialog::selectionChanged);
    connect(view_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &CandidateDialog::showHeading);
    setTabOrder(view_, chooseButton_);
    setTabOrder(chooseButton_, closeButton_);
}

CandidateDialog::~CandidateDialog() = default;

namespace {
constexpr int kFacePieces = 2 * kGlyphQuarters; // each face at each quarter pixel
constexpr int kBands = 4;
constexpr int kPieces = 2 + kFacePieces + kBands;
} // namespace

bool CandidateDialog::prepareNextPiece() {
    const int piece = preparedPieces_++;
    if (piece == 0) {
        ensurePolished();
        for (QWidget* child : findChildren<QWidget*>()) {
            child->ensurePolished();
        }
    } else if (piece == 1) {
        layout()->activate();
        // The window itself, not shown, and the image it is painted into,
        // at the width it shows at where the screen is narrower: the bands
        // below are painted into that image.
        resize(std::min(width(), screen()->availableGeometry().width()), height());
        polishAhead(this);
    } else if (piece < 2 + kFacePieces) {
        // The faces of the table and its heading, drawn once into nothing at
        // each quarter pixel a text may start at, one face and quarter a
        // piece: their glyphs are cached before the first paint on screen.
        QString texts = QStringLiteral("0123456789.()—第步完成不可用超出表的范围温升合格材料效率") +
                        tr("要求m³q≥%1，蜗杆基本参数表中满足的行共%2行（按%3%4排列）：") +
                        tr("从小到大") + tr("从大到小");
        for (int column = 0; column < model_->columnCount(); ++column) {
            texts += CandidateModel::sortName(column);
        }
        const int face = (piece - 2) / kGlyphQuarters;
        drawGlyphsAhead(face == 0 ? font() : songFont(10.5, true), texts,
                        (piece - 2) % kGlyphQuarters);
    } else if (piece < kPieces) {
        // Painted once, band by band: the headings, buttons and the style's
        // pictures are at hand.
        paintAhead(this, piece - 2 - kFacePieces, kBands);
    } else {
        preparedPieces_ = kPieces;
    }
    return preparedPieces_ < kPieces;
}

void CandidateDialog::showTable(CandidateTable table, const QString& note) {
    const bool empty = table.candidates.empty();
    noRow_->setText(shownText(table.noRow));
    noRow_->setVisible(empty);
    note_->setText(note);
    note_->setTextFormat(Qt::PlainText);
    tightenPrimes(note_);
    note_->setText(withLineSpacing(note_->text()));
    model_->setTable(std::move(table));
    legend_->setVisible(model_->bestRow() >= 0);
    view_->sortByColumn(CandidateModel::A, Qt::AscendingOrder);
    showHeading();
    fitColumns();
    // Wide enough for every column, within the screen.
    const int wanted = view_->horizontalHeader()->length() +
                       view_->verticalScrollBar()->sizeHint().width() + 2 * view_->frameWidth() +
                       layout()->contentsMargins().left() + layout()->contentsMargins().right();
    resize(std::min(std::max(width(), wanted), screen()->availableGeometry().width()), height());
    const int best = model_->bestRow();
    const QModelIndex current = sorted_->mapFromSource(model_->index(best < 0 ? 0 : best, 0));
    if (current.isValid()) {
        view_->setCurrentIndex(current);
        view_->scrollTo(current);
    }
    selectionChanged();
    view_->setFocus();
    // Its image at the size the table gave it, in memory before the showing.
    if (!isVisible()) {
        polishAhead(this);
    }
}

void CandidateDialog::showHeading() {
    const CandidateTable& table = model_->table();
    const QString required = toQt(numberText(table.m3qMin));
    if (table.candidates.empty()) {
        heading_->setText(tr("要求m³q≥%1，蜗杆基本参数表中没有满足的行：").arg(required));
        return;
    }
    const QHeaderView* header = view_->horizontalHeader();
    const bool ascending = header->sortIndicatorOrder() == Qt::AscendingOrder;
    heading_->setText(tr("要求m³q≥%1，蜗杆基本参数表中满足的行共%2行（按%3%4排列）：")
                          .arg(required)
                          .arg(table.candidates.size())
                          .arg(CandidateModel::sortName(header->sortIndicatorSection()),
                               ascending ? tr("从小到大") : tr("从大到小")));
}

void CandidateDialog::fitColumns() {
    QHeaderView* header = view_->horizontalHeader();
    const QFontMetrics plain(font());
    const QFontMetrics bold(songFont(10.5, true));
    // The cell's margins as its delegate leaves them, and some air.
    const int margins = CandidateCellDelegate::textMargins(view_) + 8;
    for (int column = 0; column < model_->columnCount(); ++column) {
        int width = header->sectionSizeHint(column);
        for (int row = 0; row < model_->rowCount(); ++row) {
            const QString text = model_->index(row, column).data().toString();
            const QFontMetrics& metrics = row == model_->bestRow() ? bold : plain;
            width = std::max(width, metrics.horizontalAdvance(text) + margins);
        }
        header->resizeSection(column, width);
    }
}

void CandidateDialog::selectionChanged() {
    chooseButton_->setEnabled(view_->selectionModel()->hasSelection());
}

void CandidateDialog::choose(const QModelIndex& index) {
    if (!index.isValid()) {
        return;
    }
    const Candidate& candidate = model_->candidate(sorted_->mapToSource(index).row());
    if (candidate.result.outcome != DesignOutcome::Complete &&
        interaction_.message(this, StoppedCandidateQuestion(candidate)) !=
            Interaction::Answer::Yes) {
        return;
    }
    const WormRow row = candidate.row;
    close();
    emit chosen(toQt(row.m3qText), toQt(row.qText), toQt(row.d1Text), toQt(row.mText));
}
