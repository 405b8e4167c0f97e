// CheckFindingsDock, the findings of the map check in a panel the user can
// hide, move or float: one row per finding, a choice of the kind of finding
// shown, and "Check Again" to check the map as it is now. Choosing a row of a
// HotSpot's finding asks the window to select that HotSpot.
#pragma once

#include <QDockWidget>
#include <QString>
#include <vector>

#include "editing/map_check.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace quorvel {

class CheckFindingsDock : public QDockWidget {
    Q_OBJECT
public:
    // One finding as the list shows it.
    struct Row {
        QString caption;
        FindingKind kind = FindingKind::EmptyUrl;
        int hotSpot = kWholeMap;  // index from 0, or kWholeMap
    };

    explicit CheckFindingsDock(QWidget* parent = nullptr);

    // The rows of a check just made, replacing those of the last one; the
    // chosen kind stays chosen.
    void ShowFindings(const std::vector<Row>& rows);
    // Forgets the last check, as a map new to the window has not been checked:
    // its rows would name HotSpots of another map.
    void Forget();
    // Shows the kind (nullopt: every kind) and hides the other rows.
    void ShowKind(std::optional<FindingKind> kind);

    QListWidget* List() const { return list_; }
    QComboBox* KindFilter() const { return kindFilter_; }
    QLabel* Summary() const { return summary_; }
    QPushButton* CheckAgainButton() const { return checkAgainButton_; }

signals:
    // The user chose the row of a finding about the HotSpot at `index`.
    void hotSpotChosen(int index);
    void checkAgainRequested();

private:
    void ApplyFilter();
    void ShowSummary();
    std::optional<FindingKind> ChosenKind() const;

    QComboBox* kindFilter_;
    QPushButton* checkAgainButton_;
    QLabel* summary_;
    QListWidget* list_;
    bool checked_ = false;  // a check has been made
};

}  // namespace quorvel
