/*
 * Clears the link's reply state and writes its status-bar panels, skipping the write when no bar
 * is attached or the panel index is out of range.
 */
#include "link/Modbus.h"

#include <cstring>

#include "vcl/ComCtrls.h"

Modbus::Modbus() = default;

void ClearReply(Modbus& link)
{
    link.ReplyOk = 0;
    std::memset(link.ReplyFrame, 0, sizeof link.ReplyFrame);
    link.ReplyLength = 0;
}

void ShowLinkStatus(Modbus& link, int panel, const std::string& text)
{
    vcl::TStatusBar* bar = link.Window.StatusBar;
    if (bar == nullptr || panel < 0 || panel >= bar->PanelCount()) return;
    bar->SetPanelText(panel, text);
}

void ShowCurrentId(Modbus& link)
{
    ShowLinkStatus(link, 0, "ID: " + std::to_string(link.CurrentSlaveId));
}
