#pragma once
// The Sub-1G radio dongle of transport 3: a serial port at 38400 baud driven by text commands
// that begin with "rf " and end with no line end. A request travels as "rf tx " and the hex text
// of the radio frame; the dongle reports what it heard as "radio_rx <hex frame> <rssi> <snr>".
#include <cstdint>

class Modbus;

// One radio exchange of the request in TextLine: transmit, listen ("rf rx_con on") for 900 ms,
// stop listening. At least 1250 ms of DelayMs. 1 when the request cannot be written or a read
// fails; else 0, answered or not.
int ExchangeRadio(Modbus& link);
// Puts the dongle on a frequency (Hz): nothing is sent when DongleFreq is already that;
// otherwise "rf set_freq <hz>", 100 ms, and an answer holding "Ok" makes it DongleFreq (0);
// no "Ok": 1 and DongleFreq unchanged.
int SetRadioFrequency(Modbus& link, int32_t hz);
// The default frequency, then receive off, sync word, spreading factor, bandwidth and power,
// each logged and followed by 100 ms and a read. Always 0.
int InitRadioDongle(Modbus& link);
// The configured frequency from units of 100 kHz: 8620 to 9320 are taken; anything else shows
// "illegal freq, default setting" and 9000 is used. RadioFreq := value x 100000. Always 0.
int ConfigureRadioFrequency(Modbus& link, int32_t value);
// Takes the reply frame, RSSI (panel 9) and SNR (panel 10) from the dongle's report in RxBuffer
// (RxCount bytes). A frame that fails its CRC leaves ReplyLength 0. Always 0.
int ParseRadioReply(Modbus& link);
