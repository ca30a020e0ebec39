// SPDX-License-Identifier: GPL-3.0-or-later
// Latency of the three compute buttons: the handler, then the relayout and repaint it causes,
// as the event loop would do them, on the offscreen platform. Every click alternates between
// two inputs, so that each one changes the texts and rings and really has something to paint.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench/ratio_table.h"
#include "tests/ui/recording_platform.h"
#include "ui/application.h"
#include "ui/form1.h"

namespace {

constexpr int kWarmUpClicks = 50;
constexpr int kMeasuredClicks = 1000;
constexpr double kBudgetMicroseconds = 1000;  // a tenth of a 60 Hz frame is 1667

// Counts the paint events of the window's widgets.
class PaintCounter : public QObject {
  public:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
    long paints = 0;
};

struct ClickFigures {
    double medianMicroseconds = 0;
    double paintsPerClick = 0;
};

// Clicks kWarmUpClicks + kMeasuredClicks times; prepare(i) fills in the inputs of click i
// beforehand, outside the measured time.
ClickFigures MeasureClicks(ohmrix::TForm1& form, const std::function<void(int)>& prepare,
                           const std::function<void()>& click, PaintCounter& counter) {
    std::vector<double> samples;
    long paints = 0;
    for (int i = 0; i < kWarmUpClicks + kMeasuredClicks; ++i) {
        prepare(i);
        QApplication::processEvents();  // the input's own repaint is not the click's
        const long paintsBefore = counter.paints;
        const auto start = std::chrono::steady_clock::now();
        form.RunGuarded(click);
        QApplication::processEvents();  // layout requests, update requests, paint, flush
        const auto end = std::chrono::steady_clock::now();
        if (i >= kWarmUpClicks) {
            samples.push_back(std::chrono::duration<double, std::micro>(end - start).count());
            paints += counter.paints - paintsBefore;
        }
    }
    return {ohmrix::bench::Median(samples), static_cast<double>(paints) / kMeasuredClicks};
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    ohmrix::SetUpApplication(application);
    ohmrix::RecordingPlatform platform(',');
    ohmrix::TForm1 form(platform);
    Ui::TForm1& ui = *form.ui;
    form.show();
    QApplication::processEvents();
    PaintCounter counter;
    application.installEventFilter(&counter);

    ui.PageControl1->setCurrentWidget(ui.TabSheet1);
    ui.CheckBox1->setChecked(true);
    const ClickFigures calculator = MeasureClicks(
        form,
        [&](int i) {
            const bool odd = i % 2 != 0;
            ui.CB1->setEditText(odd ? "12" : "5");
            ui.CB2->setEditText(odd ? "3,2" : "2");
            ui.CB3->setEditText(odd ? "15" : "20");
            ui.CB4->setCurrentIndex(odd ? 3 : 5);
        },
        [&] { form.Button1Click(); }, counter);

    ui.PageControl1->setCurrentWidget(ui.TabSheet2);
    ui.RB4->setChecked(true);
    const ClickFigures decoder = MeasureClicks(
        form,
        [&](int i) {
            const bool odd = i % 2 != 0;
            ui.Ring1->setCurrentIndex(odd ? 3 : 0);  // Gelb or Braun
            ui.Ring2->setCurrentIndex(odd ? 7 : 0);  // Violett or Schwarz
            ui.Ring4->setCurrentIndex(odd ? 2 : 3);  // Rot or Orange
            ui.Ring5->setCurrentIndex(odd ? 5 : 0);
        },
        [&] { form.Button2Click(); }, counter);

    ui.PageControl1->setCurrentWidget(ui.TabSheet3);
    ui.RB41->setChecked(true);
    ui.CheckBox2->setChecked(true);
    const ClickFigures encoder = MeasureClicks(
        form,
        [&](int i) {
            const bool odd = i % 2 != 0;
            ui.Edit1->setText(odd ? "4,7" : "330");
            ui.ComboBox1->setCurrentIndex(odd ? 1 : 0);  // K or (nix)
            ui.ComboBox2->setCurrentIndex(odd ? 1 : 5);
        },
        [&] { form.Button3Click(); }, counter);

    if (!platform.errorBoxes.isEmpty()) {
        std::fprintf(stderr, "a click was refused: %s\n",
                     platform.errorBoxes.first().toUtf8().constData());
        return 2;
    }
    ohmrix::bench::PrintRatioHeader("Click latency, offscreen: median of " +
                                    std::to_string(kMeasuredClicks) +
                                    " clicks with relayout and repaint, against the 1 ms budget");
    bool kept = true;
    const std::pair<const char*, ClickFigures> figures[] = {
        {"Button1Click", calculator}, {"Button2Click", decoder}, {"Button3Click", encoder}};
    for (const auto& [name, figure] : figures) {
        const std::string label = std::string(name) + " (" +
                                  std::to_string(figure.paintsPerClick).substr(0, 4) +
                                  " paints/click)";
        kept = ohmrix::bench::PrintRatioLine(label, figure.medianMicroseconds, kBudgetMicroseconds,
                                             1.0, "us") &&
               kept;
    }
    return kept ? 0 : 1;
}
