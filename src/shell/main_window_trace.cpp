// The main window's side of the Trace tool: its options in the status bar,
// shown while the tool is chosen, handed to the tool as they change.
#include <QStatusBar>

#include "editing/map_canvas.h"
#include "shell/main_window.h"
#include "shell/trace_options_bar.h"

namespace quorvel {

void MainWindow::CreateTraceOptions() {
    traceOptions_ = new TraceOptionsBar(statusBar());
    statusBar()->addPermanentWidget(traceOptions_);
    traceOptions_->hide();
    tools_->SetTraceSettings(traceOptions_->Settings());
    connect(traceOptions_, &TraceOptionsBar::settingsChanged, this,
            [this](const TraceSettings& settings) { tools_->SetTraceSettings(settings); });
    connect(controls_.canvas, &MapCanvas::mouseLeft, this, [this] { tools_->PaintBoxMouseLeft(); });
}

void MainWindow::ShowTraceOptions() { traceOptions_->setVisible(tools_->ActiveTool() == Tool::Trace); }

}  // namespace quorvel
