// The shared window base's show and close: a close that arrives while the window's show step is
// still running (from a local event loop of that step, as a scale's pause runs one) is carried out
// once the step is over, so a modal window never vanishes with its caller still waiting for it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "framework/global_form5.h"
#include "platform/serial/io_wait.h"
#include "platform/ui/dialogs.h"

using zelta::framework::TF_Global_Form5;

namespace {

// A window whose show step waits on a device, as the weighing windows do when they open the scale.
class JanelaQueEsperaAoAbrir : public TF_Global_Form5 {
public:
  JanelaQueEsperaAoAbrir() {
    OnShow = [this] { FormShow(); };
  }
  bool passoDeAberturaTerminou = false;

protected:
  void FormShow() override {
    zelta::io::pause(100);
    passoDeAberturaTerminou = true;
  }
};

}  // namespace

TEST(GlobalForm5, AModalWindowClosedWhileItsShowStepRunsClosesOnceTheStepIsOverAndItsCallerGoesOn) {
  JanelaQueEsperaAoAbrir janela;
  bool fechadaNoPasso = false;
  // The close arrives during the show step's pause (a request queued to the window, as a close
  // from a driver or a late signal would be).
  QTimer::singleShot(20, &janela, [&] {
    fechadaNoPasso = janela.isVisible() && !janela.passoDeAberturaTerminou;
    janela.close();
  });
  // Were the close lost, the window would be hidden with its event loop still waiting: the
  // watchdog ends the wait and says so.
  bool vigia = false;
  QTimer::singleShot(5000, &janela, [&] {
    vigia = true;
    janela.QDialog::done(QDialog::Rejected);
  });
  zelta::ui::WidgetDialogs real;
  real.execModal(&janela);
  EXPECT_TRUE(fechadaNoPasso);
  EXPECT_TRUE(janela.passoDeAberturaTerminou);
  EXPECT_FALSE(vigia) << "the window vanished while its caller kept waiting for it";
  EXPECT_FALSE(janela.isVisible());
}
