// SPDX-License-Identifier: GPL-3.0-or-later
// The strips of an image being written go to the file beside the caller:
// threads of the writer's own pack them (LZW when the file is compressed,
// several strips at once, each packed on its own as the format packs every
// strip) and write them to the file in order, while the caller fills the
// next. At most a few strips wait at a time, so the memory held is a handful
// of strips whatever the image's size.
#pragma once

#include <tiffio.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace tiffmodule {

class StripWriter {
 public:
  // Strips of at most stripBytes bytes into tif (its fields all set), which
  // the writer alone uses until Drain returns.
  StripWriter(TIFF* tif, std::size_t stripBytes);
  // Gives the image up: strips not yet written never are.
  ~StripWriter();
  StripWriter(const StripWriter&) = delete;
  StripWriter& operator=(const StripWriter&) = delete;

  // The buffer of the strip being filled (stripBytes long); null when no
  // memory was left for one.
  std::uint8_t* Current();
  // Hands the current buffer over as the next strip, `bytes` of it filled;
  // false once any strip failed to be written.
  bool Submit(std::size_t bytes);
  // Waits until every strip handed over is written and stops the threads;
  // false when any failed. The handle is the caller's again afterwards.
  bool Drain();

 private:
  struct Strip {
    std::vector<std::uint8_t> bytes;
    std::size_t used = 0;
    uint32_t index = 0;
  };
  void Run();
  // The strip as the file stores it: packed into *packed, or its own bytes.
  bool Pack(const Strip& s, std::vector<std::uint8_t>* packed) const;
  bool WriteInTurn(const Strip& s, const std::vector<std::uint8_t>& packed, std::unique_lock<std::mutex>& l);

  TIFF* tif_;
  std::size_t stripBytes_;
  uint16_t compression_ = COMPRESSION_NONE;
  std::size_t threadsWanted_;
  uint32_t next_ = 0;
  Strip current_;
  std::mutex lock_;
  std::condition_variable changed_;
  std::deque<Strip> queued_;  // handed over, not yet taken by a thread
  std::vector<Strip> spare_;  // written, ready to be filled again
  uint32_t nextWrite_ = 0;    // the strip whose turn it is to be written
  bool stop_ = false;
  bool failed_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace tiffmodule
