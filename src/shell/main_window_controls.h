// The controls of the main window's client area, placed by hand where the
// window's table puts them: the tool bar (Panel1), the tool palette
// (ToolPanel), the URL fields (Panel3) and the drawing area (Panel2 with the
// scroll box and the paint box). FormResize keeps them in step with the size.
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
inline constexpr QSize kDesignClientSize{599, 398};

struct MainWindowControls {
    ClientArea* client = nullptr;

    QFrame* Panel1 = nullptr;  // the tool bar
    QToolButton* BitBtn1 = nullptr;  // Open Image File
    QToolButton* BitBtn2 = nullptr;  // New Image Map
    QToolButton* BitBtn3 = nullptr;  // Open Image Map
    QToolButton* BitBtn4 = nullptr;  // Save Image Map
    QToolButton* BitBtn6 = nullptr;  // Cut
    QToolButton* BitBtn7 = nullptr;  // Copy
    QToolButton* BitBtn8 = nullptr;  // Paste
    QToolButton* BitBtn5 = nullptr;  // Bring to Front
    QToolButton* BitBtn9 = nullptr;  // Send to Back

    QFrame* ToolPanel = nullptr;  // the tool palette
    // SpeedButton1 to SpeedButton6, for tools 0 to 5.
    std::array<QToolButton*, 6> SpeedButtons{};
    QButtonGroup* ToolGroup = nullptr;  // group 1: one button down at a time

    QFrame* Panel3 = nullptr;  // the URL fields
    QLabel* Label1 = nullptr;
    QLineEdit* Edit2 = nullptr;  // Default URL
    QToolButton* BitBtn13 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit3 = nullptr;  // HotSpot URL
    QToolButton* BitBtn14 = nullptr;

    QFrame* Panel2 = nullptr;  // frame of the drawing area
    QScrollArea* ScrollBox1 = nullptr;
    MapCanvas* PaintBox = nullptr;

    // The tool bar buttons of the map, in tool bar order.
    std::array<QToolButton*, 9> ToolBarButtons() const {
        return {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn6, BitBtn7, BitBtn8, BitBtn5, BitBtn9};
    }
};

// Builds every control on `client`; the paint box paints `doc`.
MainWindowControls BuildMainWindowControls(ClientArea* client, const MapDocument& doc);

// FormResize: the controls for a client area of `width` x `height`.
void ApplyFormResize(const MainWindowControls& controls, int width, int height);

}  // namespace quorvel
