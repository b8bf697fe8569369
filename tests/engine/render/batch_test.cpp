/*
 * Checks how a list of quads becomes vertices and draw batches. BuildBatches keeps the drawing
 * order and starts a new batch when the texture or the kind of quad changes, or when a batch is
 * full. Quads with kAnyTexture need no page of their own, so they join a neighbour's batch. Each
 * quad yields four vertices, holding its corner position, its texture coordinates and its local
 * coordinates.
 */
#include "engine/render/batch.h"

#include <gtest/gtest.h>

using namespace fw;
using namespace fw::render;

namespace {
Quad WithTexture(int t) {
  Quad q;
  q.texture = t;
  return q;
}
}  // namespace

TEST(Batch, NewBatchOnlyWhenThePageChanges) {
  struct Case {
    std::vector<int> textures;
    std::vector<std::pair<int, uint32_t>> batches;  // texture, quads
  };
  const int A = kAnyTexture;
  // In the second case the A joins the two quads of page 0, giving 3. The last 0 cannot join them,
  // because page 1 is drawn in between.
  const Case cases[] = {
      {{}, {}},
      {{0, 0, A, 1, 1, 0}, {{0, 3}, {1, 2}, {0, 1}}},
      {{A, A, 2, 2}, {{2, 4}}},  // shapes first take the page that follows
      {{A, A}, {{A, 2}}},
      {{1, A, 1}, {{1, 3}}},
  };
  for (const Case& c : cases) {
    std::vector<Quad> quads;
    for (int t : c.textures) quads.push_back(WithTexture(t));
    BatchList out;
    BuildBatches(quads, out);
    EXPECT_EQ(out.vertices.size(), quads.size() * 4);
    std::vector<std::pair<int, uint32_t>> got;
    // Each batch must start where the previous one ended, so no quad is skipped or drawn twice.
    uint32_t next = 0;
    for (const Batch& b : out.batches) {
      got.push_back({b.texture, b.quadCount});
      EXPECT_EQ(b.firstQuad, next);
      next += b.quadCount;
    }
    EXPECT_EQ(got, c.batches);
  }
}

TEST(Batch, SplitsAtTheSixteenBitIndexLimit) {
  // All quads share one texture, so only the size limit can split them; 5 are left for the second
  // batch.
  std::vector<Quad> quads(kMaxQuadsPerBatch + 5, WithTexture(0));
  BatchList out;
  BuildBatches(quads, out);
  ASSERT_EQ(out.batches.size(), 2u);
  EXPECT_EQ(out.batches[0].quadCount, kMaxQuadsPerBatch);
  EXPECT_EQ(out.batches[1].firstQuad, kMaxQuadsPerBatch);
}

TEST(Batch, CornersFollowTheAxesAndCarryLocalCoordinates) {
  Quad q;
  // The top-left corner is center - axisX + axisY: (100, 50) - (0, -10) + (-4, 0) = (96, 60). The
  // bottom-right one takes both axes with the opposite sign.
  q.center = {100, 50};
  q.axisX = {0, -10};  // turned a quarter counter-clockwise
  q.axisY = {-4, 0};
  q.local = {10, 4};
  q.u0 = 0.1f, q.v0 = 0.2f, q.u1 = 0.3f, q.v1 = 0.4f;
  BatchList out;
  BuildBatches({q}, out);
  const Vertex& tl = out.vertices[0];  // top-left of the sprite's own frame
  EXPECT_FLOAT_EQ(tl.x, 100 - 4);
  EXPECT_FLOAT_EQ(tl.y, 50 + 10);
  EXPECT_FLOAT_EQ(tl.u, 0.1f);
  EXPECT_FLOAT_EQ(tl.v, 0.2f);
  EXPECT_FLOAT_EQ(tl.lx, -10);
  EXPECT_FLOAT_EQ(tl.ly, 4);
  const Vertex& br = out.vertices[2];
  EXPECT_FLOAT_EQ(br.u, 0.3f);
  EXPECT_FLOAT_EQ(br.v, 0.4f);
  EXPECT_FLOAT_EQ(br.lx, 10);
  EXPECT_FLOAT_EQ(br.ly, -4);
}

TEST(Batch, EachKindOfQuadGetsItsOwnBatch) {
  // misc holds mode, fill and method. Mode 1 is text and 2 is a shape; mode 0 is a sprite, radial
  // only when the method is 1 and the fill is below 1.
  auto quad = [](int texture, float mode, float fill = 1, float method = 0) {
    Quad q;
    q.texture = texture;
    q.misc[0] = mode;
    q.misc[1] = fill;
    q.misc[2] = method;
    return q;
  };
  const Quad sprite = quad(0, 0), radial = quad(0, 0, 0.5f, 1), full = quad(0, 0, 1, 1), text = quad(1, 1),
             shape = quad(kAnyTexture, 2), shapeOnPage = quad(3, 2);
  EXPECT_EQ(KindOf(sprite), QuadKind::Sprite);
  EXPECT_EQ(KindOf(full), QuadKind::Sprite);  // a full radial fill is a plain sprite
  EXPECT_EQ(KindOf(radial), QuadKind::RadialSprite);
  EXPECT_EQ(KindOf(text), QuadKind::Text);
  EXPECT_EQ(KindOf(shape), QuadKind::Shape);
  BatchList out;
  // Ten quads give six batches. The sprite after the radial one cannot go back to the first batch,
  // as that would change the drawing order. The shapes before and after shapeOnPage take its page
  // 3, so the three stay together.
  BuildBatches({sprite, full, radial, sprite, text, text, shape, shapeOnPage, shape, sprite}, out);
  std::vector<std::pair<QuadKind, uint32_t>> got;
  for (const Batch& b : out.batches) got.push_back({b.kind, b.quadCount});
  const std::vector<std::pair<QuadKind, uint32_t>> want = {{QuadKind::Sprite, 2}, {QuadKind::RadialSprite, 1},
                                                           {QuadKind::Sprite, 1}, {QuadKind::Text, 2},
                                                           {QuadKind::Shape, 3},  {QuadKind::Sprite, 1}};
  EXPECT_EQ(got, want);
}
