#pragma once
// The inverter tree on the left of the main window: the root "Inverters" with one node per
// inverter known to answer, the choice of the current inverter, the scan range edits and the bus
// scan, started at the end of a poll pass or at once while a service page holds the port open.
#include <cstdint>
#include <string>

class TForm_Main;
namespace vcl {
class TObject;
}

// "ID:" and the ID as three digits (ID 5 gives ID:005).
std::string IdNodeText(int32_t id);

// One child of IdTreeRoot per entry of FoundIds, the first listed inverter made current, the
// tree expanded.
void BuildIdTree(TForm_Main& form);
// When index is below FoundIds.Count: that node marked current, its inverter made the current
// slave (with its baud shift over RS-485, shift 3 over the radio) and pending labels marked stale.
void ExeSelectInv(TForm_Main& form, int32_t index);
// Removes every ID node, scans the bus, lists the answering IDs into FoundIds and rebuilds the tree.
void RebuildTree(TForm_Main& form);
// The double-clicked ID node's inverter becomes the current slave.
void TreeViewDblClick(TForm_Main& form, vcl::TObject* Sender);
// Keep the scan range within 1 to 254 when the user leaves an edit.
void Edit_StartIDExit(TForm_Main& form, vcl::TObject* Sender);
void Edit_EndIDExit(TForm_Main& form, vcl::TObject* Sender);
// Scans at once while a service page holds the port, else posts the scan to the running poll cycle.
void Btn_ScanIDClick(TForm_Main& form, vcl::TObject* Sender);
// Registers the tree's handlers with the window under the names the form files bind.
void RegisterTreeHandlers(TForm_Main& form);
// The executor's scan command: wait form shown, RebuildTree, pending command cleared. Always 0.
int ExecuteScanCommand(TForm_Main& form);
