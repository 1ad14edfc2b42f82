// SPDX-License-Identifier: GPL-3.0-or-later
// The strip writer's threads, their packing and the hand-over of buffers.
#include "StripWriter.h"

#include "TIFFStream.h"

#include <algorithm>
#include <new>
#include <system_error>
#include <utility>

namespace tiffmodule {
namespace {

// Threads that pack LZW strips: the scan's own threads (the sequence and
// the scanner's reader) keep two cores; a packed strip costs far more than
// reading or moving it, so up to four more pay.
std::size_t PackingThreads() {
  const unsigned cores = std::thread::hardware_concurrency();
  return std::clamp<std::size_t>(cores > 2 ? cores - 2 : 1, 1, 4);
}

}  // namespace

StripWriter::StripWriter(TIFF* tif, std::size_t stripBytes) : tif_(tif), stripBytes_(stripBytes) {
  TIFFGetFieldDefaulted(tif_, TIFFTAG_COMPRESSION, &compression_);
  // Plain strips need no packing: one thread writes them.
  threadsWanted_ = compression_ == COMPRESSION_NONE ? 1 : PackingThreads();
}

// Strips still waiting when the writer goes unasked are not written: the
// image was given up.
StripWriter::~StripWriter() {
  {
    std::lock_guard l(lock_);
    failed_ = true;
  }
  Drain();
}

std::uint8_t* StripWriter::Current() {
  if (current_.bytes.empty()) {
    std::lock_guard l(lock_);
    if (!spare_.empty()) {
      current_ = std::move(spare_.back());
      spare_.pop_back();
    }
  }
  if (current_.bytes.empty()) {
    try {
      current_.bytes.resize(stripBytes_);
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
  }
  return current_.bytes.data();
}

bool StripWriter::Submit(std::size_t bytes) {
  current_.used = bytes;
  current_.index = next_++;
  while (threads_.size() < threadsWanted_) {
    try {
      threads_.emplace_back(&StripWriter::Run, this);
    } catch (const std::system_error&) {
      threadsWanted_ = threads_.size();
    }
  }
  std::unique_lock l(lock_);
  if (threads_.empty()) {
    // Without a thread the strip is written here.
    std::vector<std::uint8_t> packed;
    l.unlock();
    const bool ok = Pack(current_, &packed);
    l.lock();
    if (!ok) failed_ = true;
    return WriteInTurn(current_, packed, l);
  }
  // Each thread has a strip in hand; a few more wait for the next free one.
  changed_.wait(l, [&] { return queued_.size() < threads_.size() + 2 || failed_; });
  if (failed_) return false;
  queued_.push_back(std::move(current_));
  current_ = Strip{};
  changed_.notify_all();
  return true;
}

bool StripWriter::Pack(const Strip& s, std::vector<std::uint8_t>* packed) const {
  if (compression_ == COMPRESSION_NONE) return true;
  // The strip alone as a one-strip image in memory, of single bytes: the
  // packing sees only the bytes, so it is the strip the file would hold.
  MemoryFile scratch;
  TIFF* t = OpenMemoryTIFF(&scratch, "w");
  if (!t) return false;
  bool ok = TIFFSetField(t, TIFFTAG_IMAGEWIDTH, uint32_t(s.used)) && TIFFSetField(t, TIFFTAG_IMAGELENGTH, 1) &&
            TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8) && TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 1) &&
            TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK) &&
            TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, 1) && TIFFSetField(t, TIFFTAG_COMPRESSION, compression_) &&
            TIFFWriteEncodedStrip(t, 0, const_cast<std::uint8_t*>(s.bytes.data()), tmsize_t(s.used)) >= 0;
  uint64_t* offsets = nullptr;
  uint64_t* counts = nullptr;
  ok = ok && TIFFGetField(t, TIFFTAG_STRIPOFFSETS, &offsets) && TIFFGetField(t, TIFFTAG_STRIPBYTECOUNTS, &counts) &&
       offsets && counts && offsets[0] + counts[0] <= scratch.bytes.size();
  if (ok) packed->assign(scratch.bytes.begin() + std::ptrdiff_t(offsets[0]),
                         scratch.bytes.begin() + std::ptrdiff_t(offsets[0] + counts[0]));
  TIFFCleanup(t);
  return ok;
}

// Strips reach the file in their order; the thread whose turn it is writes
// with the lock released, the others wait.
bool StripWriter::WriteInTurn(const Strip& s, const std::vector<std::uint8_t>& packed,
                              std::unique_lock<std::mutex>& l) {
  changed_.wait(l, [&] { return nextWrite_ == s.index; });
  if (!failed_) {
    const bool plain = compression_ == COMPRESSION_NONE;
    void* data = plain ? const_cast<std::uint8_t*>(s.bytes.data()) : const_cast<std::uint8_t*>(packed.data());
    const tmsize_t size = tmsize_t(plain ? s.used : packed.size());
    l.unlock();
    const bool ok = TIFFWriteRawStrip(tif_, s.index, data, size) == size;
    l.lock();
    if (!ok) failed_ = true;
  }
  ++nextWrite_;
  changed_.notify_all();
  return !failed_;
}

void StripWriter::Run() {
  std::vector<std::uint8_t> packed;
  std::unique_lock l(lock_);
  for (;;) {
    changed_.wait(l, [&] { return !queued_.empty() || stop_; });
    if (queued_.empty()) return;
    Strip s = std::move(queued_.front());
    queued_.pop_front();
    const bool skip = failed_;
    l.unlock();
    const bool ok = skip || Pack(s, &packed);
    l.lock();
    if (!ok) failed_ = true;
    WriteInTurn(s, packed, l);
    spare_.push_back(std::move(s));
    changed_.notify_all();
  }
}

bool StripWriter::Drain() {
  {
    std::lock_guard l(lock_);
    stop_ = true;
  }
  changed_.notify_all();
  for (std::thread& t : threads_) t.join();
  threads_.clear();
  std::lock_guard l(lock_);
  return !failed_;
}

}  // namespace tiffmodule
