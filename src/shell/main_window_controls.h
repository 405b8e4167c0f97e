// The controls of the main window's client area, placed by hand where the
// window's table puts them: the tool bar (toolBar), the tool palette
// (toolPalette), the URL fields (urlPanel) and the drawing area (drawingFrame with the
// scroll box and the paint box). onClientResized keeps them in step with the size.
#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "editing/map_model.h"

class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;

namespace quorvel {

class MapCanvas;

// The central widget: the window's client area. It reports every change of
// its size.
class ClientArea : public QWidget {
    Q_OBJECT
public:
    explicit ClientArea(QWidget* parent = nullptr) : QWidget(parent) {}
    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// The design size of the client area.
inline constexpr QSize kDesignClientSize{599, 425};

struct MainWindowControls {
    ClientArea* client = nullptr;

    QFrame* toolBar = nullptr;
    QToolButton* openImageButton = nullptr;
    QToolButton* newMapButton = nullptr;
    QToolButton* openMapButton = nullptr;
    QToolButton* saveMapButton = nullptr;
    QToolButton* cutButton = nullptr;
    QToolButton* copyButton = nullptr;
    QToolButton* pasteButton = nullptr;
    QToolButton* bringToFrontButton = nullptr;
    QToolButton* sendToBackButton = nullptr;
    QToolButton* undoButton = nullptr;  // enabled by the undo history
    QToolButton* redoButton = nullptr;

    QFrame* toolPalette = nullptr;
    QToolButton* moveEditToolButton = nullptr;
    QToolButton* polygonToolButton = nullptr;
    QToolButton* rectangleToolButton = nullptr;
    QToolButton* circleToolButton = nullptr;
    QToolButton* addPointsToolButton = nullptr;
    QToolButton* removePointsToolButton = nullptr;
    QToolButton* traceToolButton = nullptr;
    QButtonGroup* toolGroup = nullptr;  // one tool button down at a time

    QFrame* urlPanel = nullptr;
    QLabel* defaultUrlLabel = nullptr;
    QLineEdit* defaultUrlField = nullptr;
    QToolButton* defaultUrlListButton = nullptr;
    QLabel* hotSpotUrlLabel = nullptr;
    QLineEdit* hotSpotUrlField = nullptr;
    QToolButton* hotSpotUrlListButton = nullptr;
    QLabel* altTextLabel = nullptr;
    QLineEdit* altTextField = nullptr;  // the selected HotSpot's alt text

    QFrame* drawingFrame = nullptr;
    QScrollArea* drawingScrollArea = nullptr;
    MapCanvas* canvas = nullptr;

    // The tool buttons, for tools 0 to 6.
    std::array<QToolButton*, 7> toolButtons() const {
        return {moveEditToolButton,  polygonToolButton,   rectangleToolButton,   circleToolButton,
                addPointsToolButton, removePointsToolButton, traceToolButton};
    }

    // The tool bar buttons of the map, in tool bar order.
    std::array<QToolButton*, 9> toolBarButtons() const {
        return {openImageButton, newMapButton, openMapButton,      saveMapButton,   cutButton,
                copyButton,      pasteButton,  bringToFrontButton, sendToBackButton};
    }
};

// Builds every control on `client`; the paint box paints `doc`.
MainWindowControls BuildMainWindowControls(ClientArea* client, const MapModel& doc);

// The controls for a client area of `width` x `height`.
void ApplyClientLayout(const MainWindowControls& controls, int width, int height);

}  // namespace quorvel
