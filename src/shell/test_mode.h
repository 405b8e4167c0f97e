// Test mode (View > Test Map): the map behaves as in a browser. The picture
// shows bare, the pointer is the link cursor over what a browser follows, the
// area a browser takes at the pointer is highlighted, its URL, title and alt
// text are its tool tip, and a click tells in the status bar where it goes.
// Nothing edits the map meanwhile: the drawing area's mouse gestures and keys
// do nothing, and the controls and commands that change the map are disabled.
// Leaving puts everything back as it was: the map's outlines and selection,
// the cursor, the tool, the controls.
#pragma once

#include <QCursor>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

#include "editing/browser_hit.h"
#include "editing/browser_highlight.h"
#include "editing/map_model.h"

class QAction;
class QActionGroup;
class QLabel;
class QMainWindow;
class QWidget;

namespace quorvel {

class MapCanvas;

struct TestModeParts {
    QMainWindow* window = nullptr;  // its status bar and its docks
    MapCanvas* canvas = nullptr;
    QAction* toggle = nullptr;  // the checkable Test Map item
    // Disabled while test mode is on: the containers of the controls that
    // edit, and the commands that do.
    std::vector<QWidget*> editingWidgets;
    std::vector<QAction*> editingActions;
    // Puts back what a gesture in progress has taken out of the map.
    std::function<void()> settleTools;
};

class TestMode : public QObject {
    Q_OBJECT
public:
    TestMode(const MapModel& doc, TestModeParts parts, QObject* parent);
    ~TestMode() override;

    bool IsOn() const { return on_; }
    void SetOn(bool on);
    // The HotSpot highlighted at the pointer; kNotFound when none is.
    int Highlighted() const { return highlight_.Shown(); }
    // The status bar's report of the last click (empty before one).
    QString LastReport() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Enter();
    void Leave();
    void DisableEditing();
    void EnableEditing();
    bool OnCanvasEvent(QEvent* event);
    void FollowPointer(QPoint canvasPoint);
    void ForgetPointer();
    void ShowToolTip(QPoint canvasPoint, QPoint globalPoint);
    void ReportClick(QPoint canvasPoint);
    BrowserTarget TargetAt(QPoint canvasPoint) const;

    const MapModel& doc_;
    TestModeParts parts_;
    BrowserHighlight highlight_;
    QLabel* report_ = nullptr;  // in the status bar, shown while on
    QActionGroup* blocked_ = nullptr;  // the editing commands, disabled together
    std::vector<QWidget*> disabled_;  // the widgets this mode disabled
    QPointer<MapCanvas> canvasAlive_;  // the window may take the canvas away first
    QCursor savedCursor_;
    bool on_ = false;
};

}  // namespace quorvel

namespace quorvel {

class MainWindow;

// Test mode for the main window, a child of it, with the window's Test Map
// item, its drawing area, and its tool bar, tool palette, URL fields, Edit
// commands and tool items to disable.
TestMode* AttachTestMode(MainWindow& window);

}  // namespace quorvel
