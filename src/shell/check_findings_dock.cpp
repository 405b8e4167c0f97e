/*
 * Shows the rows of a map check in a dock panel and hides those of the kinds not chosen.
 * ShowFindings and Forget replace the rows and set checked_, by which ShowSummary tells a map not
 * yet checked from one without findings. Filtering removes nothing: ApplyFilter compares the kind
 * stored in a row with the chosen one and sets the row's hidden flag, so another kind can be shown
 * without a new check. A click or a key move turns the index stored in the row into hotSpotChosen,
 * and the selecting is left to whoever receives it.
 */
#include "shell/check_findings_dock.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

namespace quorvel {
namespace {

// The kinds the filter offers, in the order the check reports them.
constexpr std::array kKinds{
    FindingKind::NoAlt,        FindingKind::EmptyUrl,       FindingKind::NoSize,
    FindingKind::TooFewPoints, FindingKind::Outside,        FindingKind::PartlyOutside,
    FindingKind::NeverClickable, FindingKind::DuplicateMapName, FindingKind::ServerLimit,
    FindingKind::UnsafeUrl,
};

// The roles a row keeps beside its caption.
constexpr int kHotSpotRole = Qt::UserRole;
// The FindingKind as an int, the same form the filter's entries carry, so that ApplyFilter can
// compare the two.
constexpr int kKindRole = Qt::UserRole + 1;

}  // namespace

CheckFindingsDock::CheckFindingsDock(QWidget* parent)
    : QDockWidget(tr("Check Findings"), parent),
      kindFilter_(new QComboBox),
      checkAgainButton_(new QPushButton(tr("Check A&gain"))),
      summary_(new QLabel),
      list_(new QListWidget) {
    // QMainWindow saves and restores the place of a dock by its object name, so a layout saved
    // under one name is not found under another.
    setObjectName("checkFindingsDock");
    kindFilter_->setObjectName("findingKindFilter");
    kindFilter_->setAccessibleName(tr("Kind of finding shown"));
    // This entry carries no data, which ChosenKind reads as every kind, and it must stay at index
    // 0, where ShowKind looks for it.
    kindFilter_->addItem(tr("All kinds"));
    for (FindingKind kind : kKinds) {
        const std::string_view name = FindingKindName(kind);
        // The length goes along because a string_view need not end in a null character.
        kindFilter_->addItem(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())),
                             static_cast<int>(kind));
    }
    checkAgainButton_->setObjectName("checkAgainButton");
    summary_->setObjectName("checkSummary");
    list_->setObjectName("checkFindingsList");
    list_->setAccessibleName(tr("Findings of the map check"));
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setTextElideMode(Qt::ElideRight);

    auto* controls = new QHBoxLayout;
    controls->addWidget(kindFilter_, 1);
    controls->addWidget(checkAgainButton_);
    // The widgets were made without a parent; the layouts hand them to this panel, and setWidget
    // hands the panel to the dock.
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(controls);
    layout->addWidget(summary_);
    layout->addWidget(list_, 1);
    setWidget(panel);
    ShowSummary();

    // Connected after the entries are in: the first addItem makes index 0 current and would
    // already run ApplyFilter.
    connect(kindFilter_, &QComboBox::currentIndexChanged, this, [this] { ApplyFilter(); });
    connect(checkAgainButton_, &QPushButton::clicked, this, &CheckFindingsDock::checkAgainRequested);
    // A click chooses its row (again, when it is selected already, which
    // brings its HotSpot back into view); the keys choose the row they reach.
    // The press of a click moves the current row too: that move waits for
    // the click, so that one click reports its row once.
    auto choose = [this](QListWidgetItem* item) {
        // The current item is null when the list has no current row, as after it is emptied.
        if (!item) return;
        const int index = item->data(kHotSpotRole).toInt();
        if (index != kWholeMap) emit hotSpotChosen(index);
    };
    connect(list_, &QListWidget::itemClicked, this, choose);
    connect(list_, &QListWidget::currentItemChanged, this, [this, choose](QListWidgetItem* item) {
        if (list_->hasFocus() && QGuiApplication::mouseButtons() == Qt::NoButton) choose(item);
    });
}

void CheckFindingsDock::ShowFindings(const std::vector<Row>& rows) {
    checked_ = true;
    // Keeps moves of the current row, while the list is emptied and refilled, from reaching the
    // user's choice of a HotSpot. The model sends its own signals, so the view still follows.
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const Row& row : rows) {
        // Naming the list as parent appends the item and gives it to the list, whose clear()
        // deletes it.
        auto* item = new QListWidgetItem(row.caption, list_);
        item->setToolTip(row.caption);  // the panel is narrow, the caption long
        item->setData(kHotSpotRole, row.hotSpot);
        item->setData(kKindRole, static_cast<int>(row.kind));
    }
    // New items start visible, so the kind still chosen has to be applied to them; this also
    // renews the summary.
    ApplyFilter();
}

void CheckFindingsDock::Forget() {
    checked_ = false;
    const QSignalBlocker quiet(list_);
    list_->clear();
    ShowSummary();
}

// Works through the combo box, whose index change runs ApplyFilter; a kind chosen already sends no
// signal and the rows stay as they are. A kind not in kKinds gives index -1, so no entry is
// current and ChosenKind answers nullopt, as for every kind.
void CheckFindingsDock::ShowKind(std::optional<FindingKind> kind) {
    kindFilter_->setCurrentIndex(kind ? kindFilter_->findData(static_cast<int>(*kind)) : 0);
}

std::optional<FindingKind> CheckFindingsDock::ChosenKind() const {
    const QVariant kind = kindFilter_->currentData();
    if (!kind.isValid()) return std::nullopt;
    return static_cast<FindingKind>(kind.toInt());
}

void CheckFindingsDock::ApplyFilter() {
    const std::optional<FindingKind> kind = ChosenKind();
    for (int i = 0; i < list_->count(); ++i) {
        QListWidgetItem* item = list_->item(i);
        item->setHidden(kind && item->data(kKindRole).toInt() != static_cast<int>(*kind));
    }
    ShowSummary();
}

void CheckFindingsDock::ShowSummary() {
    if (!checked_) {
        summary_->setText(tr("Not checked yet: choose Check Map in the Check menu."));
        return;
    }
    // Hidden rows count here too, so a filter that hides all of 5 rows gives "Findings: 0 of 5
    // shown" and not this text.
    if (list_->count() == 0) {
        summary_->setText(tr("No problems found"));
        return;
    }
    int shown = 0;
    for (int i = 0; i < list_->count(); ++i) shown += list_->item(i)->isHidden() ? 0 : 1;
    summary_->setText(shown == list_->count() ? tr("Findings: %1").arg(shown)
                                              : tr("Findings: %1 of %2 shown").arg(shown).arg(list_->count()));
}

}  // namespace quorvel
