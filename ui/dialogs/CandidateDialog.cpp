#include "dialogs/CandidateDialog.h"

#include "dialogs/CandidateModel.h"
#include "entries/ResultBox.h"
#include "entries/ReturnPressesButton.h"
#include "entries/WindowFrame.h"
#include "pictures/SongFont.h"
#include "record/NumberText.h"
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

CandidateDialog::CandidateDialog(QWidget* parent)
    : QDialog(parent), model_(new CandidateModel(this)), sorted_(new QSortFilterProxyModel(this)),
      view_(new QTableView(this)), heading_(new QLabel(this)), note_(new QLabel(this)),
      chooseButton_(new QPushButton(QStringLiteral("选用"), this)),
      closeButton_(new QPushButton(QStringLiteral("关闭"), this)) {
    setWindowTitle(QStringLiteral("候选方案"));
    setObjectName(QStringLiteral("CandidateDialog"));
    view_->setObjectName(QStringLiteral("tableCandidates"));
    chooseButton_->setObjectName(QStringLiteral("cmdChoose"));
    closeButton_->setObjectName(QStringLiteral("cmdClose"));
    heading_->setObjectName(QStringLiteral("labelRequired"));
    note_->setObjectName(QStringLiteral("labelNote"));

    // The window's look: texts and the table in 宋体 10.5 pt, buttons bold.
    setFont(songFont(10.5));
    for (QPushButton* button : {chooseButton_, closeButton_}) {
        button->setFont(songFont(10.5, true));
        button->setFixedSize(80, 33);
        button->setAutoDefault(false);
    }
    chooseButton_->setToolTip(QStringLiteral("把所选方案的m³q、q、d1、m填入第3步的输入框"));
    note_->setWordWrap(true);
    applySystemColours(this);
    // Return presses the focused button; in the table it chooses the row.
    new ReturnPressesButton(this);

    sorted_->setSourceModel(model_);
    sorted_->setSortRole(CandidateModel::SortRole);
    view_->setModel(sorted_);
    view_->setSortingEnabled(true);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->verticalHeader()->hide();
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view_->horizontalHeader()->setStretchLastSection(false);
    view_->setTabKeyNavigation(false);
    view_->setWordWrap(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(chooseButton_);
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(view_);
    layout->addWidget(note_);
    layout->addLayout(buttons);
    resize(860, 560);

    connect(view_, &QTableView::doubleClicked, this, &CandidateDialog::choose);
    connect(view_, &QTableView::activated, this, &CandidateDialog::choose);
    connect(chooseButton_, &QPushButton::clicked, this,
            [this] { choose(view_->selectionModel()->currentIndex()); });
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);
    connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CandidateDialog::selectionChanged);
    setTabOrder(view_, chooseButton_);
    setTabOrder(chooseButton_, closeButton_);
}

CandidateDialog::~CandidateDialog() = default;

void CandidateDialog::showTable(CandidateTable table, const QString& note) {
    heading_->setText(
        QStringLiteral("要求m³q≥%1，蜗杆基本参数表中满足的行共%2行（按中心距a排列）：")
            .arg(toQt(numberText(table.m3qMin)))
            .arg(table.candidates.size()));
    note_->setText(note);
    model_->setTable(std::move(table));
    view_->sortByColumn(CandidateModel::A, Qt::AscendingOrder);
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
}

void CandidateDialog::selectionChanged() {
    chooseButton_->setEnabled(view_->selectionModel()->hasSelection());
}

void CandidateDialog::choose(const QModelIndex& index) {
    if (!index.isValid()) {
        return;
    }
    const WormRow& row = model_->candidate(sorted_->mapToSource(index).row()).row;
    close();
    emit chosen(toQt(row.m3qText), toQt(row.qText), toQt(row.d1Text), toQt(row.mText));
}
