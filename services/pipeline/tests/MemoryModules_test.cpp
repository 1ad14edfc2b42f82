// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipelineFixtures.h"

#include <servicore/BufferManager.h>
#include <servicore/SequenceUtils.h>

#include <gtest/gtest.h>

using namespace pipelinetest;

namespace {

// Checks that a memory-to-memory sequence answers questions about depth and resolution from the
// layout of its input buffer. Each case describes a buffer in the module table, lets
// SQUTILSetUpBuffers prepare it, then initialises the sequence, assigns the buffers and queries
// it.
struct DepthCase {
  const char* name;
  SInt16 bits, format, bitsPerChannel;
  SInt16 answer;
};

class MaxOutputDepthTest : public ::testing::TestWithParam<DepthCase> {};

TEST_P(MaxOutputDepthTest, MemoryInputAnswersFromTheBufferLayout) {
  const DepthCase& c = GetParam();
  ModuleTableHdl table = MakeTable({{"mim "}, {"mom ", "f", 1, 4, c.bits, c.format}});
  {
    TestSequence seq(table);
    BufferListRef list = seq.allocation(4096, 0, 0);
    ASSERT_EQ(SQUTILSetUpBuffers(table, c.bitsPerChannel), 0);
    ASSERT_EQ(seq.init(), 1);
    ASSERT_EQ(seq.assignBuffers(list), 1);
    SInt16 depth = 0;
    EXPECT_EQ(seq.getModule(nullptr, 0, kObjMaxOutputDepth, 0, 0, 0, reinterpret_cast<std::intptr_t>(&depth)), 1);
    EXPECT_EQ(depth, c.answer);
    long refCon = 0;
    BUFMGetBufferInfo(list, FourCC("f   "), nullptr, nullptr, nullptr, &refCon);
    // Written after assignBuffers, so an answer of 300 shows that the layout record is read when
    // the question is asked.
    reinterpret_cast<BufferLayoutRec*>(refCon)->resolution = 300;
    SInt16 resolution = 0;
    EXPECT_EQ(seq.getModule(nullptr, 0, kObjResolution, 0, 0, 0, reinterpret_cast<std::intptr_t>(&resolution)), 1);
    EXPECT_EQ(resolution, 300);
    SQUTILUnsetUpBuffers(table);
    seq.deallocation(list);
  }
  DisposeHandle(reinterpret_cast<Handle>(table));
}

// The answer is bits per channel: 48 over 3 channels gives 16 although the job says 8, while a
// depth of -1 leaves the job's 16 to decide.
INSTANTIATE_TEST_SUITE_P(Layouts, MaxOutputDepthTest,
                         ::testing::Values(DepthCase{"RGB48", 48, 1, 8, 16}, DepthCase{"CMYK32", 32, 7, 8, 8},
                                           DepthCase{"Grey8", 8, 0, 8, 8}, DepthCase{"Lab3x16", -1, 8, 16, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
