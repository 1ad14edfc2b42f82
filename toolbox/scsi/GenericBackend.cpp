// SPDX-License-Identifier: GPL-3.0-or-later
// The Linux SCSI generic backend: devices listed from /sys/class/
// scsi_generic, opened as /dev/sgN with O_EXCL, commands through SG_IO.
#include "SCSIBackends.h"

#include <fcntl.h>
#include <scsi/sg.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>

namespace {

namespace fs = std::filesystem;

// Lists the SCSI units the kernel shows in sysfs and sends them commands through their device
// nodes. Enumerate reads each unit's address and type, then hands out a shared device object kept
// by node name, so listing again gives the same object with its open state. A device must be
// opened before Execute, and its lock keeps opening, closing and commands from overlapping.
class GenericDevice final : public TBSCSIDevice {
 public:
  GenericDevice(std::string node, SCSIDeviceInfo info) : node_(std::move(node)), info_(info) {}
  ~GenericDevice() override { Close(); }
  SCSIDeviceInfo Info() const override { return info_; }
  OSStatus Open() override {
    std::lock_guard l(lock_);
    // A second open of this object gets the same error as a node held elsewhere, which the kernel
    // reports as EBUSY.
    if (fd_ >= 0) return kSCSIExclusiveAccessErr;
    fd_ = ::open(node_.c_str(), O_RDWR | O_EXCL | O_CLOEXEC);
    if (fd_ >= 0) return noErr;
    return errno == EBUSY ? kSCSIExclusiveAccessErr : kSCSINoDeviceErr;
  }
  OSStatus Close() override {
    std::lock_guard l(lock_);
    if (fd_ < 0) return kSCSINotOpenErr;
    ::close(fd_);
    fd_ = -1;
    return noErr;
  }
  OSStatus Execute(SCSICommand* c) override {
    // The lock is held through the ioctl, so Close waits for a running command to finish or time
    // out.
    std::lock_guard l(lock_);
    if (fd_ < 0) return kSCSINotOpenErr;
    sg_io_hdr_t io{};
    io.interface_id = 'S';
    io.cmdp = const_cast<UInt8*>(c->cdb);
    io.cmd_len = c->cdbLength;
    io.dxfer_direction = c->direction == kSCSIDataIn    ? SG_DXFER_FROM_DEV
                         : c->direction == kSCSIDataOut ? SG_DXFER_TO_DEV
                                                        : SG_DXFER_NONE;
    io.dxferp = c->length ? c->buffer : nullptr;
    io.dxfer_len = c->length;
    io.sbp = c->sense;
    io.mx_sb_len = c->senseLength;
    io.timeout = c->timeoutMs;
    if (::ioctl(fd_, SG_IO, &io) < 0) return kSCSIIOErr;
    // The ioctl can succeed although the transport failed. The device's own status is no error
    // here; it goes back in c->status.
    if (io.host_status || (io.driver_status & 0x07)) return kSCSIIOErr;
    c->status = io.status;
    // The residual is what was not moved: length 512 with residual 112 gives 400. A residual below
    // zero or above the length counts as nothing transferred.
    c->transferred = io.resid >= 0 && UInt32(io.resid) <= c->length ? c->length - UInt32(io.resid) : 0;
    return noErr;
  }

 private:
  std::mutex lock_;
  std::string node_;
  SCSIDeviceInfo info_;
  int fd_ = -1;
};

std::string ReadLine(const fs::path& p) {
  std::ifstream in(p);
  std::string s;
  std::getline(in, s);
  return s;
}

class GenericBackend final : public TBSCSIBackend {
 public:
  OSStatus Enumerate(std::vector<std::shared_ptr<TBSCSIDevice>>* devices) override {
    devices->clear();
    std::error_code ec;
    std::lock_guard l(lock_);
    // If the directory can't be opened, ec is set and the loop has no entries, so the list is
    // empty and the result still noErr.
    for (const auto& entry : fs::directory_iterator("/sys/class/scsi_generic", ec)) {
      const std::string name = entry.path().filename();
      const fs::path dev = entry.path() / "device";
      SCSIDeviceInfo info;
      unsigned h = 0, c = 0, t = 0, lun = 0;
      // The link resolves to a directory named by the address, such as 2:0:1:0. Entries that don't
      // resolve or parse are skipped.
      const std::string address = fs::canonical(dev, ec).filename();
      if (ec || std::sscanf(address.c_str(), "%u:%u:%u:%u", &h, &c, &t, &lun) != 4) continue;
      info.host = UInt8(h);
      info.channel = UInt8(c);
      info.target = UInt8(t);
      info.lun = UInt8(lun);
      info.peripheralType = UInt8(std::strtoul(ReadLine(dev / "type").c_str(), nullptr, 10) & 0x1F);
      // An SBP-2 unit names itself by its node's EUI-64, whose top 24 bits
      // are the company identifier.
      const std::string eui = ReadLine(dev / "ieee1394_id");
      if (!eui.empty()) {
        info.transport = kSCSITransportSBP2;
        // Sixteen hex digits make 64 bits, and the shift leaves the top 24: 0011223344556677 gives
        // 0x001122.
        info.firewireVendor = UInt32(std::strtoull(eui.substr(0, 16).c_str(), nullptr, 16) >> 40);
      }
      // A new name gets a null pointer here, which the next line fills.
      auto& known = devices_[name];
      if (!known) known = std::make_shared<GenericDevice>("/dev/" + name, info);
      devices->push_back(known);
    }
    return noErr;
  }

 private:
  std::mutex lock_;
  std::map<std::string, std::shared_ptr<GenericDevice>> devices_;
};

}  // namespace

std::shared_ptr<TBSCSIBackend> TBSCSIMakeGenericBackend() { return std::make_shared<GenericBackend>(); }
