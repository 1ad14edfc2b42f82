// SPDX-License-Identifier: GPL-3.0-or-later
// A fake SCSI backend for tests: scripted devices that answer INQUIRY with
// their own data, take scripted status answers (busy, check condition with
// sense, any other status, a platform error) and record every command.
#pragma once

#include <toolbox/SCSI.h>

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace fakescsi {

struct Answer {
  OSStatus error = noErr;  // a platform error instead of a status
  UInt8 status = kSCSIStatusGood;
  UInt8 asc = 0, ascq = 0;     // sense of a check condition
  std::vector<UInt8> data;     // data-in bytes (any length; the device offers them all)
};

// Shorthands: a status (with sense for a check condition), a platform
// error, good status with data.
inline Answer Status(UInt8 status, UInt8 asc = 0, UInt8 ascq = 0) { return Answer{noErr, status, asc, ascq, {}}; }
inline Answer Error(OSStatus error) { return Answer{error, 0, 0, 0, {}}; }
inline Answer Data(std::vector<UInt8> data) { return Answer{noErr, 0, 0, 0, std::move(data)}; }

struct Sent {
  std::vector<UInt8> cdb;
  UInt8 direction = 0;
  UInt32 length = 0;
  std::vector<UInt8> dataOut;
};

class Device final : public TBSCSIDevice {
 public:
  explicit Device(SCSIDeviceInfo info, std::vector<UInt8> inquiry = {});
  // Answers for the next commands, in order; without one a command succeeds
  // (INQUIRY returns the device's inquiry data).
  void Queue(Answer answer);
  // Every later command answers this until cleared.
  void AnswerAlways(Answer answer);
  void RefuseOpen(bool refuse) { refuseOpen_ = refuse; }
  std::vector<Sent> Log() const;
  bool IsOpen() const { return open_; }
  int Opens() const { return opens_; }

  SCSIDeviceInfo Info() const override { return info_; }
  OSStatus Open() override;
  OSStatus Close() override;
  OSStatus Execute(SCSICommand* command) override;

 private:
  mutable std::mutex lock_;
  SCSIDeviceInfo info_;
  std::vector<UInt8> inquiry_;
  std::deque<Answer> answers_;
  std::unique_ptr<Answer> always_;
  std::vector<Sent> log_;
  bool open_ = false, refuseOpen_ = false;
  int opens_ = 0;
};

// 96 bytes of INQUIRY data: type, vendor, product, revision, model code.
std::vector<UInt8> Inquiry(UInt8 type, const char* vendor, const char* product, const char* revision, UInt8 model);

class Backend final : public TBSCSIBackend {
 public:
  std::shared_ptr<Device> Add(SCSIDeviceInfo info, std::vector<UInt8> inquiry = {});
  OSStatus Enumerate(std::vector<std::shared_ptr<TBSCSIDevice>>* devices) override;

 private:
  std::vector<std::shared_ptr<Device>> devices_;
};

// Makes a fresh fake the SCSI Manager's backend.
std::shared_ptr<Backend> Install();

}  // namespace fakescsi
