// Ever smaller copies of a picture. A software renderer takes many times as long to make them itself.
#pragma once

#include <vector>

#include "host/assets/pixels.h"

namespace host {

struct Batch;
struct DrawList;

/// The premultiplied picture itself, then each half the size of the last, down to one pixel.
std::vector<Pixels> MakeMipmaps(Pixels picture);

/// The most texels of a picture of `texels` that a step of one screen pixel crosses in a batch's triangles, at
/// the least; 0 when a triangle leans away in perspective, where its corners do not tell that for all its pixels.
/// Priming batches, clipped away, are left out: none of them is ever seen.
float FinestStep(const DrawList& list, const Batch& batch, Vec2 texels, Vec2 pixels);

/// How many of the largest levels of a picture none of its pixels is read from while it is drawn no finer than
/// `step` texels to a pixel: a level from a step of 0.95 of its factor of two on. A renderer reads the nearest level,
/// in theory the second from a step of 1.41 on and the software one from about 1.8, so the rest is kept in hand.
int UnusedLevels(float step, int levels);

}  // namespace host
