// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's SCSI-style command set: fills 10- and 6-byte command blocks,
// describes their data phases, hands them to the USB transport, retries
// while the device is busy and turns transport codes into result codes.
#pragma once

#include "SCANNER.h"

#include <array>

class CInterface;

// The direction of a command's data phase.
inline constexpr int kDataIn = 1;   // from the device
inline constexpr int kDataOut = 2;  // to the device

class CSCSICmd {
 public:
  explicit CSCSICmd(CInterface* transport);
  virtual ~CSCSICmd();
  CSCSICmd(const CSCSICmd&) = delete;
  CSCSICmd& operator=(const CSCSICmd&) = delete;

  // direction kDataIn, kDataOut, or another value for none.
  SInt16 IssueCommand(CMDOUT* command, int direction, UInt8* buffer, long length);
  SInt16 IssueCommandNoBusy(CMDOUT* command, int direction, UInt8* buffer, long length);

  SInt16 ReadImage(UInt8* buffer, long length);
  SInt16 ReadImageInfo(UInt8* buffer, long length);
  SInt16 AccessSystemStatus(int direction, UInt8* buffer, long length, int retryBusy);
  SInt16 ReadScannerAttr(int mode, UInt8* buffer, int lens, long length);
  SInt16 ReadImageStatus();
  SInt16 AccessImageControlBits(int direction, UInt8* buffer, long length);
  SInt16 AccessShading(int direction, UInt8 qualifier, UInt8* buffer, long length);
  SInt16 AccessHalftone(int direction, UInt8 qualifier, UInt8* buffer, long length);
  SInt16 AccessGamma(int direction, UInt8 channel, UInt8 flags, UInt8* buffer, long length);
  SInt16 SetWindow(UInt8* buffer, long length);
  SInt16 WriteBuffer(UInt8 bufferId, UInt8* buffer, long length);
  SInt16 Inquiry(UInt8* buffer, long length);
  SInt16 TestUnitReady(UInt16 delay);
  SInt16 ReserveUnit();
  SInt16 ReleaseUnit();
  SInt16 DoDiagnosstics();
  SInt16 RequestSense();
  SInt16 GetSenseData(UInt8* buffer, long length);

  const CMDOUT& Command10() const { return cmd10_; }
  const CMDOUT& Command6() const { return cmd6_; }

 private:
  SInt16 Translate(SInt16 status);
  SInt16 IssueUntilNotBusy(CMDOUT* command, int direction, UInt8* buffer, long length);
  SInt16 Read10(UInt8 opcode, UInt8 dataType, UInt8 byte4, UInt8 byte5, int direction, UInt8* buffer, long length);
  SInt16 Simple6(UInt8 opcode);

  CInterface* transport_;
  std::array<UInt8, 10> cdb10_{};
  std::array<UInt8, 6> cdb6_{};
  CMDOUT cmd10_;
  CMDOUT cmd6_;
  std::array<UInt8, 16> sense_{};
};
