// Opening the chosen transport, closing it, and the two buttons of the connection panel.
#include <exception>

#include "app/FormMain.h"
#include "app/InverterTree.h"
#include "app/PollCycle.h"
#include "blocks/BlockContract.h"
#include "common/Convert.h"
#include "common/ProgramPaths.h"
#include "link/RadioDongle.h"
#include "vcl/Buttons.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

// The connection panel's controls, bound once per window.
struct ConnectionUi {
  explicit ConnectionUi(vcl::TForm& f)
      : Radio_ComRS485(f.Bind<vcl::TRadioButton>("Radio_ComRS485")),
        Radio_ComWifi(f.Bind<vcl::TRadioButton>("Radio_ComWifi")),
        Radio_ComSub1g(f.Bind<vcl::TRadioButton>("Radio_ComSub1g")),
        Combo_COM(f.Bind<vcl::TComboBox>("Combo_COM")),
        Edit_RolaNextFreq(f.Bind<vcl::TEdit>("Edit_RolaNextFreq")),
        OpenPort(f.Bind<vcl::TSpeedButton>("OpenPort")),
        ClosePort(f.Bind<vcl::TSpeedButton>("ClosePort")),
        Combo_SelectMode(f.Bind<vcl::TComboBox>("Combo_SelectMode")) {}
  vcl::TRadioButton *Radio_ComRS485, *Radio_ComWifi, *Radio_ComSub1g;
  vcl::TComboBox* Combo_COM;
  vcl::TEdit* Edit_RolaNextFreq;
  vcl::TSpeedButton *OpenPort, *ClosePort;
  vcl::TComboBox* Combo_SelectMode;
};

ConnectionUi& Ui(TForm_Main& form) {
  static auto* slot = new blocks::FormSlot<ConnectionUi>();
  return slot->Get(form, [](vcl::TForm& f) { return std::make_unique<ConnectionUi>(f); });
}

void ResetLink(Modbus& link) {
  link.PendingCommand = 0;
  link.CurrentSlaveId = 0;
  link.TxCount = 0;
  link.MissRun = 0;
  link.CrcErrorCount = 0;
  link.NoReplyCount = 0;
  link.NoConnectCount = -1;
  // No socket is carried over; one left open would leak, so it is closed rather than forgotten.
  link.TcpClient.Cleanup();
}

int OpenSerial(TForm_Main& form, ConnectionUi& ui) {
  if (OpenSerialPort(form.Link, ui.Combo_COM->Text.Get(), form.StatusBar) != 0) {
    CloseCommunication(form);
    return 1;
  }
  return 0;
}

void OpenAndPoll(TForm_Main& form, ConnectionUi& ui) {
  Modbus& link = form.Link;
  if (ui.Radio_ComWifi->Checked) {
    link.TransportMode = 2;
    link.CurrentSlaveId = 255;
    link.TcpClient.Startup();  // the first request connects
    PollCycle(form);
  } else if (ui.Radio_ComRS485->Checked) {
    if (OpenSerial(form, ui) != 0) return;
    link.TransportMode = 1;
    ExeSelectInv(form, 0);
    PollCycle(form);
  } else if (ui.Radio_ComSub1g->Checked) {
    if (OpenSerial(form, ui) != 0) return;
    link.TransportMode = 3;
    ExeSelectInv(form, 0);
    SetBaudShift(link, 3);
    InitRadioDongle(link);
    // MHz to units of 100 kHz, truncated toward zero.
    ConfigureRadioFrequency(link, static_cast<int32_t>(TextToFloat(ui.Edit_RolaNextFreq->Text.Get()) * 10));
    PollCycle(form);
  }
}

}  // namespace

void OpenPortClick(TForm_Main& form, vcl::TObject*) {
  ConnectionUi& ui = Ui(form);
  if (ui.Combo_SelectMode->ItemIndex == -1) {
    vcl::ShowMessage("You have to select Monitor Mode first");
    return;
  }
  ui.OpenPort->Enabled = false;
  ui.ClosePort->Enabled = true;
  for (int p = 0; p < 4; ++p) ShowLinkStatus(form.Link, p, "");
  ResetLink(form.Link);
  // The protection masks read so far may belong to an inverter behind another port.
  form.JapanProtectWordId1 = 0;
  form.JapanProtectWordId2 = 0;
  try {
    OpenAndPoll(form, ui);
  } catch (const std::exception& e) {
    // Setting up the transport threw before the cycle could take over: shown, and the link closed.
    vcl::Application->HandleException(e);
    if (form.ServicePageActive != 1) CloseCommunication(form);
  }
}

void ClosePortClick(TForm_Main& form, vcl::TObject*) {
  form.StopRequested = 1;
  // Held open for a service page, no cycle is left to see the flag and close the port.
  form.CloseServicePort();
}

int CloseCommunication(TForm_Main& form) {
  ConnectionUi& ui = Ui(form);
  Modbus& link = form.Link;
  DataLogActive = false;
  ui.OpenPort->Enabled = true;
  ui.ClosePort->Enabled = false;
  if (link.TransportMode == 2) {
    link.TcpClient.Cleanup();  // closes each slot that holds a socket and empties it
  } else {
    link.SerialPort.Close();
    ShowLinkStatus(link, 4, "COM Close");
  }
  return 0;
}

void RegisterPollHandlers(TForm_Main& form) {
  TForm_Main* f = &form;
  form.RegisterHandler("OpenPortClick", vcl::TNotifyEvent([f](vcl::TObject* s) { OpenPortClick(*f, s); }));
  form.RegisterHandler("ClosePortClick", vcl::TNotifyEvent([f](vcl::TObject* s) { ClosePortClick(*f, s); }));
}
