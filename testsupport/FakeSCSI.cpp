// SPDX-License-Identifier: GPL-3.0-or-later
// The fake SCSI backend of the tests.
#include <testsupport/FakeSCSI.h>

#include <algorithm>
#include <cstring>

namespace fakescsi {

// Stands in for SCSI hardware with devices that log commands and reply from a script. A test
// installs the backend, adds a device and queues answers; Execute then logs the command, picks one
// answer and copies its data, status and sense into the command. The device's lock guards the log,
// the queue and the open flag, so a test may script and inspect while another thread sends.
// Execute needs a successful Open first.
Device::Device(SCSIDeviceInfo info, std::vector<UInt8> inquiry) : info_(info), inquiry_(std::move(inquiry)) {}

void Device::Queue(Answer answer) {
  std::lock_guard l(lock_);
  answers_.push_back(std::move(answer));
}

void Device::AnswerAlways(Answer answer) {
  std::lock_guard l(lock_);
  always_ = std::make_unique<Answer>(std::move(answer));
}

std::vector<Sent> Device::Log() const {
  std::lock_guard l(lock_);
  return log_;
}

OSStatus Device::Open() {
  std::lock_guard l(lock_);
  if (refuseOpen_) return kSCSINoDeviceErr;
  if (open_) return kSCSIExclusiveAccessErr;
  open_ = true;
  ++opens_;
  return noErr;
}

OSStatus Device::Close() {
  std::lock_guard l(lock_);
  if (!open_) return kSCSINotOpenErr;
  open_ = false;
  return noErr;
}

OSStatus Device::Execute(SCSICommand* c) {
  std::lock_guard l(lock_);
  if (!open_) return kSCSINotOpenErr;
  Sent sent{std::vector<UInt8>(c->cdb, c->cdb + c->cdbLength), c->direction, c->length, {}};
  if (c->direction == kSCSIDataOut && c->length)
    sent.dataOut.assign(static_cast<UInt8*>(c->buffer), static_cast<UInt8*>(c->buffer) + c->length);
  log_.push_back(std::move(sent));
  Answer a;
  // A standing answer wins and leaves the queue untouched. Otherwise the oldest queued answer is
  // used up; with none queued, opcode 0x12 (INQUIRY) gets the device's inquiry data and other
  // commands a default Answer.
  if (always_) {
    a = *always_;
  } else if (!answers_.empty()) {
    a = std::move(answers_.front());
    answers_.pop_front();
  } else if (c->cdb[0] == 0x12) {
    a.data = inquiry_;
  }
  // A transport error leaves status and transferred as the caller set them, but the command is
  // already in the log.
  if (a.error != noErr) return a.error;
  c->status = a.status;
  // Fixed-format sense data keeps the two codes at bytes 12 and 13, hence the minimum of 14.
  if (a.status == kSCSIStatusCheckCondition && c->sense && c->senseLength >= 14) {
    std::memset(c->sense, 0, c->senseLength);
    c->sense[0] = 0x70;
    c->sense[12] = a.asc;
    c->sense[13] = a.ascq;
  }
  if (c->direction == kSCSIDataIn) {
    // The device offers all it has; the transfer stops at the buffer's end.
    const UInt32 n = std::min<UInt32>(c->length, UInt32(a.data.size()));
    if (n) std::memcpy(c->buffer, a.data.data(), n);
    c->transferred = UInt32(a.data.size());
  } else if (c->direction == kSCSIDataOut) {
    c->transferred = c->length;
  }
  return noErr;
}

std::vector<UInt8> Inquiry(UInt8 type, const char* vendor, const char* product, const char* revision, UInt8 model) {
  std::vector<UInt8> d(96, 0);
  d[0] = type;
  auto put = [&](std::size_t at, const char* s, std::size_t n) {
    // Pads with spaces and cuts what is too long: "ABC" in 8 bytes becomes three letters and five
    // spaces.
    for (std::size_t i = 0; i < n; ++i) d[at + i] = *s ? UInt8(*s++) : UInt8(' ');
  };
  put(8, vendor, 8);
  put(16, product, 16);
  put(32, revision, 4);
  d[36] = model;
  return d;
}

std::shared_ptr<Device> Backend::Add(SCSIDeviceInfo info, std::vector<UInt8> inquiry) {
  auto d = std::make_shared<Device>(info, std::move(inquiry));
  devices_.push_back(d);
  return d;
}

OSStatus Backend::Enumerate(std::vector<std::shared_ptr<TBSCSIDevice>>* devices) {
  devices->assign(devices_.begin(), devices_.end());
  return noErr;
}

std::shared_ptr<Backend> Install() {
  auto b = std::make_shared<Backend>();
  TBSCSISetBackend(b);
  return b;
}

}  // namespace fakescsi
