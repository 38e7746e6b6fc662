#pragma once
// The inverter's paged windows: a page number written into a selector holding register chooses
// what a window of input registers holds; the window's word 0 echoes the page (the raw converter
// window has no echo). Every window read is preceded by its own selector write in the same call;
// no block relies on a page left selected by another block or an earlier pass.
//
// In a block's row list:
//   PagedRead<Ui>(kMeasurementPageSelector, 64, kMeasurementPageWindow, 2, Echo::LowByte, DecodePbus),
// gives the selector write (never judged, only a transport failure ends the block) and the window
// read, valid only when the echo matches; the page is the read row's Param, so a decoder shared by
// several pages can tell which one it is decoding (call.Row.Param).
#include <cstdint>
#include <vector>

#include "blocks/BlockContract.h"

namespace blocks {

constexpr int32_t kMeasurementPageSelector = 800;
constexpr int32_t kMeasurementPageWindow = 1056;
constexpr int32_t kRawAdcWindow = 1068;
constexpr int32_t kEventPageSelector = 801;
constexpr int32_t kEventCodeWindow = 1088;
constexpr int32_t kEventTimeWindow = 1184;

// The selector write and the window read of one page, as two rows of a block.
template <typename Ui, typename Scratch = NoScratch>
std::vector<RequestRow<Ui, Scratch>> PagedRead(int32_t selector, int32_t page, int32_t window, int32_t count,
                                               Echo echo, typename RequestRow<Ui, Scratch>::Decode onValid,
                                               bool endOnInvalid = false,
                                               typename RequestRow<Ui, Scratch>::Hook onInvalid = nullptr) {
  RequestRow<Ui, Scratch> select;
  select.Function = 6;
  select.Register = selector;
  select.CountOrValue = page;
  select.Param = page;
  RequestRow<Ui, Scratch> read;
  read.Function = 4;
  read.Register = window;
  read.CountOrValue = count;
  read.OnValid = onValid;
  read.OnInvalid = onInvalid;
  read.EndOnInvalid = endOnInvalid;
  read.Param = page;
  read.Accept = echo;
  return {select, read};
}

}  // namespace blocks
