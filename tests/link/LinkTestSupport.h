#pragma once
// A link on a real pty with the test inverter at the far end, and a headless window around it:
// status bar with its panels, the event log, the debug group and value labels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "link/Modbus.h"
#include "sim/SimClock.h"
#include "sim/SimCrc.h"
#include "sim/Simulator.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace linktest {

inline std::vector<uint8_t> WithCrc(std::vector<uint8_t> bytes)
{
    sim::AppendCrc(bytes);
    return bytes;
}

inline std::vector<uint8_t> TxBytes(const Modbus& link)
{
    return std::vector<uint8_t>(link.SerialPort.TxFrame, link.SerialPort.TxFrame + link.TxLength);
}

inline std::vector<uint8_t> ReplyBytes(const Modbus& link)
{
    return std::vector<uint8_t>(link.ReplyFrame, link.ReplyFrame + link.ReplyLength);
}

// Another master polling unit 2 on the same line: its read request, unit 2's answer, and a
// write with its 8-byte echo.
inline std::vector<std::vector<uint8_t>> OtherBusTraffic()
{
    return {WithCrc({0x02, 0x03, 0x00, 0x00, 0x00, 0x02}), WithCrc({0x02, 0x03, 0x04, 0x00, 0x01, 0x00, 0x02}),
            WithCrc({0x02, 0x06, 0x00, 0x09, 0x00, 0x01})};
}

// The window the link reports to.
struct LinkWindowFixture {
    std::unique_ptr<vcl::TForm> Form = std::make_unique<vcl::TForm>(nullptr);
    vcl::TStatusBar* Bar = new vcl::TStatusBar(Form.get());
    vcl::TRichEdit* Events = new vcl::TRichEdit(Form.get());
    vcl::TPanel* Debug = new vcl::TPanel(Form.get());
    vcl::ScriptedDialogs Dialogs;

    LinkWindowFixture()
    {
        for (int i = 0; i < 11; ++i) Bar->AddPanel(60);
        Debug->Height = 50;
        vcl::Application->SetDialogs(&Dialogs);
    }
    ~LinkWindowFixture()
    {
        vcl::Application->ProcessMessages();
        vcl::Application->SetDialogs(nullptr);
    }
    void Attach(Modbus& link)
    {
        link.Window.StatusBar = Bar;
        link.Window.EventLog = Events;
        link.Window.ValueForm = Form.get();
        link.Window.DebugGroup = Debug;
    }
    vcl::TLabel* AddLabel(const std::string& caption, vcl::TColor color)
    {
        auto* l = new vcl::TLabel(Form.get());
        l->Caption = caption;
        l->Font->Color = color;
        return l;
    }
    std::string Panel(int i) const { return Bar->PanelText(i); }
};

// The link open on the simulator's pty at 38400 baud, talking to unit 1.
class SimLinkTest : public ::testing::Test {
protected:
    sim::Simulator Sim;
    std::unique_ptr<Modbus> Link = std::make_unique<Modbus>();
    LinkWindowFixture Window;
    std::string Path;
    std::unique_ptr<sim::SimClock> Clock;
    std::unique_ptr<vcl::ScopedClock> UseClock;

    // What the inverter holds before it starts: by default unit 1. Protocols besides Modbus RTU are
    // added here too (the pty's path is known by then).
    virtual void BeforeStart(const std::string& /*path*/) { Sim.AddUnit(1); }

    void SetUp() override
    {
        Path = Sim.OpenPty();
        BeforeStart(Path);
        Sim.Start();
        Window.Attach(*Link);
        ASSERT_EQ(OpenSerialPort(*Link, Path, Window.Bar), 0);
        SetBaudShift(*Link, 3);
        Link->CurrentSlaveId = 1;
    }
    void TearDown() override
    {
        UseClock.reset();
        Link->SerialPort.Close();
        Sim.Stop();
    }
    // From here on waits run in virtual time, with the inverter kept in step.
    void UseVirtualTime()
    {
        Clock = std::make_unique<sim::SimClock>(std::initializer_list<sim::Simulator*>{&Sim});
        UseClock = std::make_unique<vcl::ScopedClock>(Clock.get());
    }
    // The bytes of each request the simulator took, in order.
    std::vector<std::vector<uint8_t>> Wire() const
    {
        std::vector<std::vector<uint8_t>> frames;
        for (const sim::RequestRecord& r : Sim.Requests()) frames.push_back(r.Bytes);
        return frames;
    }
};

}  // namespace linktest
