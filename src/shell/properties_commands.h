// Area Properties and Map Properties wired into the main window: the Edit
// menu's items, a double click on a HotSpot with the Move/Edit tool, Enter on
// the drawing area (with no polygon under construction) and Enter or a double
// click on a row of the HotSpot list. Each OK that changes something is one
// step of the history; Cancel, and OK with nothing changed, add none.
#pragma once

#include <QObject>
#include <QPoint>

class QAbstractItemView;

namespace quorvel {

class AreaPropertiesDialog;
class MainWindow;
class MapCanvas;
class MapPropertiesDialog;

class PropertiesCommands : public QObject {
    Q_OBJECT
public:
    // Takes the menu items, the drawing area and the HotSpot list from the
    // window, which outlives it (it is the window's child).
    explicit PropertiesCommands(MainWindow& window);

    // Area Properties of the current HotSpot; false (nothing shown) when the
    // map has none.
    bool OpenAreaProperties();
    void OpenMapProperties();

    // The dialogs, made at their first use.
    AreaPropertiesDialog* areaPropertiesDialog();
    MapPropertiesDialog* mapPropertiesDialog();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onEditMenuOpening();
    bool CanvasEvent(QEvent* event);
    bool ListEvent(QEvent* event);

    MainWindow& window_;
    MapCanvas* canvas_;
    QAbstractItemView* list_;
    AreaPropertiesDialog* areaDialog_ = nullptr;
    MapPropertiesDialog* mapDialog_ = nullptr;
    // A double click on a HotSpot waits for its release, so that the tool has
    // ended the press of the click before the dialog opens.
    bool doubleClickPending_ = false;
    QPoint doubleClickAt_;
};

}  // namespace quorvel
