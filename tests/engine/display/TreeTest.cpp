#include "engine/display/Container.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/Transition.hpp"
#include "support/EngineTest.hpp"
#include "support/Looking.hpp"
#include "support/Pictures.hpp"

namespace engine {
namespace {

using support::isBox;
using testing::ElementsAre;
using TreeTest = support::EngineTest;

/// Runs some code as a subclass's constructor.
struct Built : Group {
    explicit Built(const std::function<void(Built&)>& construct) { construct(*this); }
};

int liveNodes() {
    return Runtime::current().census()->nodes;
}

TEST_F(TreeTest, InsertingReparentsAndReorders) {
    const auto group = make<Group>();
    const auto a = make<Group>();
    EXPECT_THAT(require<Stage>().children(), ElementsAre(group, a));

    group->insert(a);
    const auto b = group->add<Group>();
    const auto c = group->add<Group>();
    group->insert(a);
    EXPECT_THAT(require<Stage>().children(), ElementsAre(group));
    EXPECT_THAT(group->children(), ElementsAre(b, c, a));

    group->insert(1, a);
    c->toBack();
    b->toFront();
    EXPECT_THAT(group->children(), ElementsAre(c, a, b));
    EXPECT_THROW(a->insert(group), std::invalid_argument);
}

TEST_F(TreeTest, RemovedObjectsAreFinalizedAtTheEndOfTheStepUnlessRescued) {
    auto screen = make<Group>();
    const auto lent = screen->add<Group>();
    const std::weak_ptr<Group> inner = screen->add<Group>();
    std::vector<std::string> finalized;
    inner.lock()->finalize.add([&, cycle = inner.lock()] { finalized.emplace_back("inner"); });
    lent->finalize.add([&] { finalized.emplace_back("lent"); });

    removeAndReset(screen);
    EXPECT_FALSE(inner.lock()->isLive());
    EXPECT_THAT(finalized, ElementsAre());
    require<Stage>().insert(lent);
    step();
    EXPECT_THAT(finalized, ElementsAre("inner"));
    EXPECT_TRUE(inner.expired());
    EXPECT_TRUE(lent->isLive());

    lent->removeSelf();
    lent->removeSelf();
    step();
    require<Stage>().insert(lent);
    EXPECT_FALSE(lent->add<Group>()->isLive());
    EXPECT_THAT(finalized, ElementsAre("inner", "lent"));
    EXPECT_THAT(require<Stage>().children(), ElementsAre());
}

TEST_F(TreeTest, ChildrenRemovedInOnePassAreReleasedLikeAnyOther) {
    const auto group = make<Group>();
    std::vector<Ref<Rect>> children;
    std::vector<int> finalized;
    for (int index = 0; index < 5; ++index) {
        children.push_back(group->add<Rect>(index, 0, 1, 1));
        children.back()->finalize.add([&finalized, index] { finalized.push_back(index); });
    }
    group->removeChildrenIf([](const DisplayObject& child) { return child.x() != 2; });
    EXPECT_THAT(group->children(), ElementsAre(children[2]));
    EXPECT_EQ(children[0]->parent(), nullptr);

    group->insert(children[4]);
    step();
    EXPECT_THAT(finalized, ElementsAre(0, 1, 3));
    EXPECT_THAT(group->children(), ElementsAre(children[2], children[4]));
}

TEST_F(TreeTest, ClearingTheStageRunsNoCallback) {
    const auto child = make<Group>()->add<Group>();
    child->finalize.add([] { ADD_FAILURE(); });
    make<Group>()->removeSelf();
    require<Stage>().clear();
    step();
    EXPECT_FALSE(child->isLive());
}

TEST_F(TreeTest, AConstructorCanUseItsObjectOrThrow) {
    const auto parent = make<Group>();
    std::weak_ptr<Built> early;
    const auto built = make<Built>([&](Built& self) {
        early = weakRefTo(self);
        self.add<Group>();
        parent->insert(self);
    });
    EXPECT_EQ(early.lock(), built);
    EXPECT_EQ(built->parent(), parent.get());

    const int before = liveNodes();
    for (const bool removesItself : {false, true}) {
        const auto failing = [&](Built& self) {
            self.add<Group>();
            if (removesItself) self.removeSelf();
            throw std::runtime_error("no");
        };
        EXPECT_THROW(make<Built>(failing), std::runtime_error);
    }
    step();
    EXPECT_EQ(liveNodes(), before);
    EXPECT_THAT(require<Stage>().children(), ElementsAre(parent));
    EXPECT_THROW(Group(), std::logic_error);
}

TEST_F(TreeTest, SizeIsUnscaledAndContentBoundsAreNot) {
    const auto group = make<Group>();
    const auto rect = group->add<Rect>(10, 0, 40, 20);
    rect->setAnchor(0, 0);
    rect->setScale(-2, 1);
    group->setPosition(100, 100);
    group->setRotation(90);

    EXPECT_EQ(rect->size(), (Size{40, 20}));
    EXPECT_EQ(group->size(), (Size{80, 20}));
    EXPECT_THAT(rect->contentBounds(), isBox({80, 30, 100, 110}));
    EXPECT_NEAR((rect->localToContent() - Vec2{90, 70}).length(), 0, 1e-9);
    EXPECT_NEAR((rect->contentToLocal({100, 110}) - Vec2{-20, -10}).length(), 0, 1e-9);

    group->setRotation(30);
    rect->setRotation(-30);
    EXPECT_NEAR(group->contentWidth(), 80, 1e-9);
}

TEST_F(TreeTest, AnAnchoringGroupPlacesItsLiveBoxAndStretches) {
    const auto group = make<Group>();
    group->setPosition(100, 100);
    EXPECT_THAT(group->contentBounds(), isBox({100, 100, 100, 100}));
    group->add<Rect>(Bounds{10, 10, 30, 30});
    group->add<Group>()->setX(500);
    group->setAnchor(1, 0);
    EXPECT_THAT(group->contentBounds(), isBox({110, 110, 130, 130}));

    group->setAnchorChildren(true);
    group->add<Rect>(Bounds{30, 10, 50, 30})->setVisible(false);
    EXPECT_THAT(group->contentBounds(), isBox({60, 100, 100, 120}));

    group->setWidth(80);
    EXPECT_EQ(group->width(), 80);
    EXPECT_THAT(group->child(0)->contentBounds(), isBox({20, 100, 60, 120}));
}

TEST_F(TreeTest, DescribesOnlyWhatCanBeSeen) {
    const auto container = make<Container>(20, 20);
    container->setPosition(50, 50);
    container->add<Circle>(0, 0, 5)->setScale(2);
    container->add<Rect>(40, 0, 5, 5);
    make<Rect>(-50, 0, 5, 5);
    make<Rect>(9, 9, 5, 5)->setAlpha(-1);
    make<Rect>(9, 9, 5, 5)->setFillColor(Color::grey(0, 0));

    EXPECT_THAT(describeVisible(require<Stage>()),
                ElementsAre(testing::FieldsAre(Description::Kind::shape, "circle",
                                               isBox({40, 40, 60, 60}))));
}

TEST_F(TreeTest, TweensDriveTheObjectAndItsMaskAndOutliveThem) {
    support::writeStripes("mask.png", {4, 4}, {Color{}});
    auto rect = make<Rect>(10, 0, 20, 20);
    rect->setMask(loadMask("mask.png", Directory::temporary));
    bool completed = false;
    const Tween to = tweenTo(*rect, {.x = 100,
                                     .yScale = 4,
                                     .scale = 2,
                                     .width = 20,
                                     .maskX = 8,
                                     .delta = true,
                                     .time = 200ms,
                                     .onComplete = [&] { completed = true; }});
    const Tween from = tweenFrom(*rect, {.alpha = 0, .time = 400ms});
    EXPECT_EQ(rect->alpha(), 0);

    wait(100ms);
    const std::vector<double> now{rect->x(),     rect->xScale(),  rect->yScale(),
                                  rect->width(), rect->mask()->x, rect->alpha()};
    EXPECT_THAT(now, testing::Pointwise(testing::DoubleNear(1e-6), {60., 2., 3., 30., 4., .25}));

    removeAndReset(rect);
    wait(100ms);
    EXPECT_TRUE(completed);
}

}  // namespace
}  // namespace engine
