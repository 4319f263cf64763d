/*
 * Checks how meshes are merged into draw calls. The fixture begins a batch on a 1000 by 1000 area,
 * Add submits textured squares, and Finish returns the list that the tests inspect. Squares share
 * the origin and so overlap, which makes their order matter.
 */
#include "engine/render/batcher.h"

#include <gmock/gmock.h>

#include "engine/graphics/bitmap_texture.h"

namespace kio {
namespace {

class BatcherTest : public testing::Test {
protected:
    BatcherTest() {
        batcher.Begin({0, 0, 1000, 1000}, kBlack);
        for (auto& texture : textures) texture = MakeTexture({1, 1, 4, {9, 9, 9, 255}});
    }

    void Add(int texture, float side, Color tint = kWhite) {
        Mesh mesh;
        mesh.AddQuad({0, 0, side, side}, {}, {});
        batcher.Add(mesh, {.bounds = mesh.Bounds(), .texture = textures[texture].get(), .tint = tint});
    }

    Batcher batcher;
    // One texture more than a call can hold, to force a split. The batcher gets raw pointers, so
    // this array keeps the textures alive.
    std::array<TexturePtr, kMaxTexturesPerCall + 1> textures;
};

TEST_F(BatcherTest, SmallMeshesShareACallUntilItsTexturesRunOut) {
    std::vector<int> used;
    for (int i = 0; i < 100; ++i) used.push_back(i % kMaxTexturesPerCall);
    used.insert(used.end(), {kMaxTexturesPerCall, 1});
    for (const int texture : used) Add(texture, 20);

    const DrawList& list = batcher.Finish();
    ASSERT_EQ(list.calls.size(), 2u);
    EXPECT_EQ(list.calls[0].indexCount + list.calls[1].indexCount, list.indices.size());
    for (const DrawCall& call : list.calls) {
        for (std::uint32_t i = call.firstIndex; i < call.firstIndex + call.indexCount; ++i) {
            const int slot = list.vertices[list.indices[i]].mode & VertexMode::kSlotBits;
            // A quad has six indices, so i / 6 is its place in the order of adding.
            ASSERT_EQ(call.textures.at(slot), textures[used[i / 6]].get());
        }
    }
}

TEST_F(BatcherTest, LargeAreasKeepTheCheapShaderAndOnlySolidOnesSkipBlending) {
    Add(0, 1000);
    Add(0, 1000, kWhite.WithAlpha(0.9f));
    Add(1, 20);
    // Each square is small, but 300 of 2,500 units make 750,000, so the run counts as a large
    // area.
    for (int i = 0; i < 300; ++i) Add(2, 50);
    Add(1, 20);

    const DrawList& list = batcher.Finish();
    ASSERT_EQ(list.calls.size(), 5u);
    for (const DrawCall& call : list.calls) {
        EXPECT_FALSE(call.mixed);
        // The second square differs from the first just in its alpha of 0.9, yet needs blending
        // and a call of its own. The smaller white ones are not marked opaque either.
        EXPECT_EQ(call.opaque, &call == &list.calls.front());
    }
}

}  // namespace
}  // namespace kio
