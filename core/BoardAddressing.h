#pragma once
// Board addresses: the horizontal and vertical address written to every board.

#include <QByteArray>
#include <cstdint>

namespace core {

constexpr uint8_t CmdVAddress = 0xCE;   // vertical address (垂直地址)
constexpr uint8_t CmdHAddress = 0xCF;   // horizontal address (水平地址)

// A write to every board (address fields 00) in the layout of cmdForm, with
// the value listIndex + 1: FB B1 00 00 A v AE, FB B1 00 00 A v 00 AE or
// FB B1 00 00 00 00 A v AE.
QByteArray AddressFrame(int cmdForm, uint8_t command, int listIndex);

}  // namespace core
