// SPDX-License-Identifier: GPL-3.0-or-later
// Film strips in a holder on the transparency unit: two strips of five 36 x
// 24 mm frames, 2 mm of unexposed film between frames (a holder-detection
// pass finds the frames by these gaps), the opaque holder around them. Each
// frame is a photograph-like scene (sky with a sun, a horizon, a tree, a
// fence, a face with hair, eyes and mouth, a few saturated flowers, film
// grain), different in each frame.
//
// The kinds of film:
// - colour negative: the generic 100-speed stock the system ships film tables
//   for (each channel's density is its base density, the orange mask, plus
//   its gamma times the log exposure), so the film tables give the scene
//   back;
// - slide: a positive that shows the scene as it was (its dye density is
//   the scene's, its base reads as clear: the scanner exposes slides for
//   their base), dense (dark) between the frames. Like a scanner that
//   encodes what it reads for the profile of the material, a slide is
//   delivered encoded for the transparency profile (kTransparencyGamma),
//   as the chart is for the reflective one; negatives come in linear light,
//   which their film tables read as densities;
// - black-and-white negative: neutral silver density.
//
// The holder tells the film scanner which holder it is by four open
// notches above the top strip's window (HolderMark), one in each quarter of
// the span 3.196 to 4.770 inches from the bed's left edge that the
// scanner's holder check reads on an overview taken from the bed's top left
// corner: light passes through them whatever the film.
//
// Defects lie on the film: dust specks (one to three blobs each), hairs
// (thin curves a few millimetres long), a long scratch along each strip and
// a short one across a frame. They block visible and infrared light alike.
// In infrared, clean colour film is bright and even (the dyes are almost
// transparent there; the cyan dye leaks most, magenta and yellow less),
// while black-and-white silver is as dense in infrared as in visible light.
#pragma once

#include <simscanner/originals/Original.h>

#include <memory>
#include <vector>

namespace simscanner::originals {

enum class FilmKind { ColourNegative, Slide, BlackWhiteNegative };

// The negative's stock: density = base + gamma * log10(1 + L * (10^range - 1))
// for scene level L (0 to 1) of each channel.
struct NegativeStock {
  double baseDensity[3];
  double gamma[3];
  double sceneRange;
};
extern const NegativeStock kFilmNegativeStock;

class Film final : public Original {
 public:
  static constexpr int kStrips = 2;
  static constexpr int kFramesPerStrip = 5;
  static constexpr int kFrames = kStrips * kFramesPerStrip;
  // The transparency scanner profile's gamma, which slides are encoded for.
  static constexpr double kTransparencyGamma = 2.0;

  // The seed varies the scenes and the defects; the same seed gives the
  // same film.
  explicit Film(FilmKind kind, std::uint32_t seed = 1);
  ~Film() override;

  FilmKind Kind() const { return kind_; }
  // Frame 0 is the left frame of the top strip; frames run left to right,
  // then down to the next strip.
  static Rect Frame(int index);
  // The window of a strip in the holder: the frames and the film around them.
  static Rect StripWindow(int strip);
  // A frame at one resolution: the whole pixels inside it from its top left.
  static Sampling FrameSampling(int index, double dpi);
  // The holder's notch k (0 to 3, left to right).
  static constexpr int kHolderMarks = 4;
  static Rect HolderMark(int k);

  Rect Bounds() const override;
  bool Transparent() const override { return true; }
  bool Render(const Sampling& sampling, const Strip& strip) const override;

 private:
  struct Scene;
  struct Defect;
  struct Row;
  void RenderRow(const Sampling& s, std::uint32_t line, Row& row) const;

  FilmKind kind_;
  std::vector<Scene> scenes_;
  std::vector<Defect> defects_;  // sorted by their top edge
};

}  // namespace simscanner::originals
