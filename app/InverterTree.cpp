#include "app/InverterTree.h"

#include <cstdio>
#include <utility>

#include "app/FormMain.h"
#include "app/FormWait.h"
#include "app/TreeImages.h"
#include "common/Convert.h"
#include "entry/Executor.h"
#include "link/IdScan.h"
#include "vcl/Graphics.h"

namespace {

constexpr int32_t kScanCommand = 600;  // the command code of the bus scan
constexpr int kIdImage = TreeImageInverter;
constexpr int kCurrentImage = TreeImageCurrent;

void SetImages(vcl::TTreeNode* node, int image)
{
    node->ImageIndex = image;
    node->StateIndex = image;
    node->SelectedIndex = image;
}

void MarkAllIds(TForm_Main& form, int image)
{
    if (!form.IdTreeRoot) return;
    for (int i = 0; i < form.IdTreeRoot->Count(); ++i) SetImages(form.IdTreeRoot->Item(i), image);
    // The pictures are drawn by the tree's widget, which redraws its nodes on this.
    form.TreeView->NodesChanged();
}

// Value labels of the previous inverter no longer describe the current one.
void MarkLabels(TForm_Main& form, vcl::TColor from, vcl::TColor to)
{
    for (int i = 0; i < form.ComponentCount(); ++i) {
        vcl::TComponent* c = form.Components(i);
        if (!c->ClassNameIs("TLabel")) continue;
        auto* label = static_cast<vcl::TLabel*>(c);
        if (label->Font->Color != from) continue;
        label->Caption = "??";
        label->Font->Color = to;
    }
}

void RangeMessage(vcl::TEdit* edit, const std::string& message, const std::string& text)
{
    vcl::ShowMessage(message);
    edit->Text = text;
    edit->SelectAll();
}

std::string Digit(int32_t d)
{
    char text[16];
    std::snprintf(text, sizeof text, "%i", d);
    return text;
}

}  // namespace

std::string IdNodeText(int32_t id)
{
    return "ID:" + Digit(id / 100 % 10) + Digit(id / 10 % 10) + Digit(id % 10);
}

void BuildIdTree(TForm_Main& form)
{
    if (!form.IdTreeRoot) return;
    for (int32_t k = 0; k < form.FoundIds.Count && k < 255; ++k) {
        vcl::TTreeNode* node = form.TreeView->Items->AddChild(form.IdTreeRoot, IdNodeText(form.FoundIds.Ids[k]));
        SetImages(node, kIdImage);
    }
    ExeSelectInv(form, 0);
    if (vcl::TTreeNode* first = form.TreeView->Items->GetFirstNode()) first->Expand(true);
    form.TreeView->FullExpand();
}

void ExeSelectInv(TForm_Main& form, int32_t index)
{
    if (index < 0 || index >= form.FoundIds.Count) return;
    MarkAllIds(form, kIdImage);
    if (form.IdTreeRoot && index < form.IdTreeRoot->Count()) {
        SetImages(form.IdTreeRoot->Item(index), kCurrentImage);
        Modbus& link = form.Link;
        link.CurrentSlaveId = static_cast<uint8_t>(form.FoundIds.Ids[index]);
        if (link.TransportMode == 1) SetBaudShift(link, form.FoundIds.BaudShifts[index]);
        else if (link.TransportMode == 3) SetBaudShift(link, 3);
        ShowCurrentId(link);
    }
    MarkLabels(form, vcl::clRed, vcl::clBlue);
    form.Link.ValuesSilent = false;  // repainted here; a later red label is a value waiting to be written
}

void RebuildTree(TForm_Main& form)
{
    if (form.IdTreeRoot)
        for (int i = form.IdTreeRoot->Count() - 1; i >= 0; --i) form.IdTreeRoot->Item(i)->Delete();
    ScanIds(form.Link);
    CollectFoundIds(form.FoundIds, form.Link.IdFound, form.Link.IdBaudShift);
    BuildIdTree(form);
    // The probes left the last probed ID in the bar; an empty scan keeps the slave polled before.
    ShowCurrentId(form.Link);
}

void TreeViewDblClick(TForm_Main& form, vcl::TObject*)
{
    Modbus& link = form.Link;
    if (link.TransportMode == 2) return;
    vcl::TTreeNode* node = form.TreeView->Selected();
    if (!node || node->Level() != 1) return;
    MarkAllIds(form, kIdImage);
    SetImages(node, kCurrentImage);
    // The node's place among the listed IDs: every found bus ID counts, 254 included.
    const int k = node->Index();
    int seen = 0;
    for (int32_t id = kScanIdMin; id <= kScanIdMax; ++id) {
        if (link.IdFound[id] != id) continue;
        if (++seen == k + 1) {
            link.CurrentSlaveId = static_cast<uint8_t>(id);
            SetBaudShift(link, link.IdBaudShift[id]);
            ShowCurrentId(link);
            break;
        }
    }
    MarkLabels(form, vcl::clBlue, vcl::clBlue);
}

void Edit_StartIDExit(TForm_Main& form, vcl::TObject*)
{
    const int32_t v = TextToInt(form.Edit_StartID->Text.Get());
    if (v < kScanIdMin || v > kScanIdMax) RangeMessage(form.Edit_StartID, "ID Range 1~254", "1");
}

void Edit_EndIDExit(TForm_Main& form, vcl::TObject*)
{
    const int32_t e = TextToInt(form.Edit_EndID->Text.Get());
    const int32_t s = TextToInt(form.Edit_StartID->Text.Get());
    if (e < kScanIdMin || e > kScanIdMax) {
        RangeMessage(form.Edit_EndID, "ID Range 1~254", "32");
    } else if (s > e) {
        // Start 254 would ask for an end of 255, which is no bus ID.
        RangeMessage(form.Edit_EndID, "Error: End ID < Start ID", Digit(s < kScanIdMax ? s + 1 : kScanIdMax));
    }
}

void Btn_ScanIDClick(TForm_Main& form, vcl::TObject*)
{
    Modbus& link = form.Link;
    if (link.TransportMode == 2) return;
    auto takeRange = [&] {
        link.ScanLastId = TextToInt(form.Edit_EndID->Text.Get());
        link.ScanFirstId = TextToInt(form.Edit_StartID->Text.Get());
    };
    if (form.ServicePageActive == 1) {
        const TForm_Main::ServiceWork work(form);
        takeRange();
        RebuildTree(form);
    } else if (form.StopRequested != 1) {
        takeRange();
        link.PendingCommand = kScanCommand;
    } else {
        vcl::ShowMessage("Please Connect to Inverters first");
    }
}

int ExecuteScanCommand(TForm_Main& form)
{
    if (Form_wait) Form_wait->Show();
    RebuildTree(form);
    // The scan is done; a setting typed while it ran is in the live fields and waits for the next
    // pass, so only the running command is cleared.
    RunningCommand(form.Link).Command = 0;
    if (Form_wait) Form_wait->Close();
    return 0;
}

void RegisterTreeHandlers(TForm_Main& form)
{
    TForm_Main* f = &form;
    const std::pair<const char*, void (*)(TForm_Main&, vcl::TObject*)> handlers[] = {
        {"Btn_ScanIDClick", Btn_ScanIDClick},
        {"TreeViewDblClick", TreeViewDblClick},
        {"Edit_StartIDExit", Edit_StartIDExit},
        {"Edit_EndIDExit", Edit_EndIDExit},
    };
    for (const auto& [name, fn] : handlers)
        form.RegisterHandler(name, vcl::TNotifyEvent([f, fn = fn](vcl::TObject* s) { fn(*f, s); }));
}
