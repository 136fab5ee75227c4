/*
 * Checks matrix arithmetic on small whole numbers, with the translation in the last row and a
 * later step applied after the earlier ones.
 */
#include <zkocore/Matrix.h>

#include <gtest/gtest.h>

#include <array>

using namespace zkocore::geom;

namespace {

using Elements = std::array<float, 9>;

Elements ElementsOf(const MatrixF& inMatrix)
{
    Elements elements{};
    for (int i = 0; i < 9; ++i)
        elements[i] = inMatrix[i / 3][i % 3];
    return elements;
}

} // namespace

TEST(Matrix, StepsAreAppended)
{
    MatrixF matrix(true);
    matrix.Scale({2, 3}, {10, 10});
    matrix.Translate({5, 7});
    // Scaling about (10, 10) gives the translation 10 - 20 = -10 and 10 - 30 = -20, to which (5,
    // 7) is added.
    EXPECT_EQ(ElementsOf(matrix), (Elements{2, 0, 0, 0, 3, 0, -5, -13, 1}));
    matrix *= matrix;
    EXPECT_EQ(ElementsOf(matrix), (Elements{4, 0, 0, 0, 9, 0, -15, -52, 1}));

    EXPECT_EQ(ElementsOf(ScaleMatrixF({3, 4}, {2, 5}).ToMatrix(matrix)), (Elements{2, 0, 0, 0, 5, 0, 3, 4, 1}));
}

TEST(ScaleMatrix, ScalingAboutTheOriginKeepsTheTranslation)
{
    ScaleMatrixF aboutOrigin({5, 5}, {1, 1});
    ScaleMatrixF aboutPoint = aboutOrigin;
    aboutOrigin.Scale({2, 2}, {0, 0});
    aboutPoint.Scale({2, 2}, {1, 1});
    EXPECT_EQ(aboutOrigin, ScaleMatrixF({5, 5}, {2, 2}));
    // About (1, 1), x becomes 1 + (5 - 1) * 2 = 9.
    EXPECT_EQ(aboutPoint, ScaleMatrixF({9, 9}, {2, 2}));
}

TEST(ScaleMatrix, ASingularOneInvertsItsOtherAxis)
{
    ScaleMatrixF matrix({-4, 6}, {0, 2});
    EXPECT_FALSE(matrix.Invert(false));
    // For y, 2v + 6 is undone by 0.5v - 3, while the axis with scale 0 ends up with scale and
    // translation 0.
    EXPECT_EQ(matrix, ScaleMatrixF({0, -3}, {0, 0.5F}));
    EXPECT_THROW(matrix.Invert(true), zkocore::config::Error);
}
