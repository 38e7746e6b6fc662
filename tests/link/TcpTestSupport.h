#pragma once
// A link in WiFi mode (transport 2, slot and unit 255) pointed at a peer on 127.0.0.1 through the
// installation settings, with a headless window around it. The link's own waits run on a
// virtual clock; the socket waits are real.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LinkTestSupport.h"
#include "common/InstallationSettings.h"
#include "link/Modbus.h"
#include "vcl/Clock.h"

namespace linktest {

class WifiLinkTest : public ::testing::Test {
protected:
    static constexpr uint8_t kUnit = 255;

    std::unique_ptr<Modbus> Link = std::make_unique<Modbus>();
    LinkWindowFixture Window;
    vcl::VirtualClock Clock;
    vcl::ScopedClock UseClock{&Clock};

    // Points the module's address and service at the peer; the previous settings come back at
    // the end of the test.
    void OpenWifi(const std::string& service)
    {
        SavedAddress = Installation().WifiModuleAddress;
        SavedService = Installation().WifiModuleService;
        Restore = true;
        Installation().WifiModuleAddress = "127.0.0.1";
        Installation().WifiModuleService = service;
        Window.Attach(*Link);
        // As the opening of the link in WiFi mode leaves it.
        Link->TransportMode = 2;
        Link->CurrentSlaveId = kUnit;
        Link->NoConnectCount = -1;
        Link->TcpClient.Startup();
    }
    void TearDown() override
    {
        Link->TcpClient.Cleanup();
        if (Restore) {
            Installation().WifiModuleAddress = SavedAddress;
            Installation().WifiModuleService = SavedService;
        }
    }
    std::vector<std::string> EventLines() const
    {
        std::vector<std::string> lines;
        for (int i = 0; i < Window.Events->Lines->Count(); ++i) lines.push_back(Window.Events->Lines->Strings(i));
        return lines;
    }
    int CountLines(const std::string& text) const
    {
        int n = 0;
        for (const std::string& l : EventLines())
            if (l == text) ++n;
        return n;
    }
    // The registers of a read reply, high byte first.
    std::vector<uint16_t> Words() const
    {
        std::vector<uint16_t> words;
        for (int i = 0; i + 1 < Link->ReplyFrame[2] && 3 + i + 1 < Link->ReplyLength; i += 2)
            words.push_back(static_cast<uint16_t>((Link->ReplyFrame[3 + i] << 8) | Link->ReplyFrame[4 + i]));
        return words;
    }
    int Socket() const { return Link->TcpClient.Sockets[kUnit]; }

private:
    std::string SavedAddress;
    std::string SavedService;
    bool Restore = false;
};

}  // namespace linktest
