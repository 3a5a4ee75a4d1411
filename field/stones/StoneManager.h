#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/save/StoneGrid.h"
#include "core/save/StoneGridView.h"
#include "core/util/SingleInstance.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "field/stones/MazeGenerator.h"
#include "field/stones/StoneField.h"

namespace game {

class MapMaster;
class Stone;
class StoneTable;

// Owner of the current map's stone field: the grid of cells, the window of shown stone
// objects around the hero, lighting, the cell setters and the building of a field
// (restored from its stored file or generated). Persistent single instance: a later
// copy destroys its own object.
class StoneManager : public engine::Component, public SingleInstance<StoneManager> {
public:
    static constexpr int STONE_CREATE_HANI = 20;
    static constexpr int STONE_DELETE_HANI = 26;
    // Cells built per frame before the build gives the frame back.
    static constexpr int CELLS_PER_FRAME = 10000;
    static constexpr int FALLBACK_STONE = 100;
    static constexpr int SUPER_BIG_STONE = 117;
    static constexpr int MAZE_WALL_STONE = 294;

    // Templates (prefab names; the built-in stone objects when empty or unknown).
    std::string enemyStonePrefab;
    std::string tresureStonePrefab;
    std::string warpPoint;

    StoneField stoneParents;
    bool isStoneInited = false;
    engine::Ref<MapMaster> currentMap;
    bool isInited = false;
    engine::Ref<engine::GameObject> otherStoneParent;

    void Awake() override;
    void OnDestroy() override;

    // --- The grid ------------------------------------------------------------------
    int width() const { return stoneParents.width(); }
    int height() const { return stoneParents.height(); }
    // The cell of a world position (each coordinate rounded half to even); null outside.
    StoneParent* GetParent(float x, float y);
    StoneParent* GetParent(int x, int y) { return stoneParents.Get(x, y); }
    static engine::Vector2Int ToCell(float x, float y);

    std::vector<engine::Vector2Int> GetAroundsPositions(int x, int y, int n) const;
    static std::vector<engine::Vector2Int> GetBorderPositions(int x, int y, int n);
    // The frame of width d around an n x n square: (i, j) with -d <= i, j < n + d outside
    // [0, n) x [0, n); i outer, j inner.
    static std::vector<engine::Vector2Int> GetOffsets(int n, int d);

    // --- Attack patterns (cells of the grid only, in pattern order) -----------------
    // Facing as the hero's image state: 0 down, 3 left, 6 right, 9 up; any other facing
    // gives no cells.
    static constexpr int FACE_DOWN = 0, FACE_LEFT = 3, FACE_RIGHT = 6, FACE_UP = 9;
    // `amount` cells straight ahead of (x, y).
    std::vector<engine::Vector2Int> GetAmountPositions(int x, int y, int amount, int facing) const;
    std::vector<engine::Vector2Int> GetThreePositions(int x, int y, int facing) const;
    std::vector<engine::Vector2Int> Get5Positions(int x, int y, int facing) const;
    std::vector<engine::Vector2Int> Get6Positions(int x, int y, int facing) const;
    std::vector<engine::Vector2Int> Get10Positions(int x, int y, int facing) const;
    // Seven cells to each side across the facing, nearest first, alternating sides.
    std::vector<engine::Vector2Int> Get77Positions(int x, int y, int facing) const;
    // The cells of a drill's pattern number n: 1, 2, 4, 7 straight lines; 3; 5; 6 and 9
    // the six-cell pattern; 10; any other number none.
    std::vector<engine::Vector2Int> GetPatternPositions(int n, int x, int y, int facing) const;
    // Cells (cx + i, cy + j), i outer and j inner from -radius to radius, within the
    // circle i^2 + j^2 <= radius^2 and the grid.
    std::vector<engine::Vector2Int> GetCircularGrid(engine::Vector2Int center, int radius) const;
    // A world position outside the grid (each coordinate rounded half to even).
    bool IsEdgePosition(float pos_x, float pos_y) const;

    // --- The window ----------------------------------------------------------------
    void CreateStoneOfHeroArounds();
    void DisableStoneOfHeroArounds();
    void CreateStonesAroundPos(float x, float y);
    // Shown objects right now (origin cells holding one).
    int shownCount() const;

    // --- Setters and blocks --------------------------------------------------------
    void SetEmpty(int x, int y);
    void SetDontDestroyBlock(int x, int y);
    void SetStone(int x, int y, int stoneNum);
    bool DropStone(int sozaiNum, engine::Vector3 pos);
    void ChangeColorAroundStones(StoneParent& stoneParent, int offsetSize);

    Stone* MakeEnemyStone();
    Stone* MakeTresureStone();

    // --- Building ------------------------------------------------------------------
    void ParentInit();
    // Removes the previous map's objects and starts building (the field follows
    // currentMap; the argument is not read).
    void CreateMap(MapMaster* mapMaster);
    // Generation steps, public for the controller and tests.
    void SetStone(int x, int y);
    bool CanPlaceIrregularObject(int x, int y, int n);
    // Makes an n x n stone; false (logged, nothing written) when it does not lie in the grid.
    bool CreateBigStoneParent(int x, int y, int n, int stoneIndexNum);
    void CreateBoss();
    void SetGroundStone(int x, int y);
    void SetUnderGroundColor();
    void ApplyObstaclesExceptPath(const MazeGenerator::Path& passagePath, int stoneNum);
    // The generation routine (started by CreateMap), and its fillings.
    engine::Routine GenerateStone();
    engine::Routine CreateUnderGround();
    engine::Routine CreateUpperGround();

    // Frames the current build took until the ready flag (for tests and the log).
    int64_t buildStartFrame() const { return buildStartFrame_; }
    int64_t readyFrame() const { return readyFrame_; }

    // --- Storing -------------------------------------------------------------------
    // A view of the live grid for the stored-field snapshot.
    StoneGridView GridView() const;
    // Replaces the grid by a stored one (hit points full, no objects).
    void RestoreGrid(const StoneGrid& grid);

    // The loaded stone table, or null before the tables are loaded.
    static const StoneTable* stoneTable();

    // The hero's position (from the hero hook), if there is a hero.
    static bool HeroPosition(engine::Vector3& out);

private:
    // Marks a whole n x n square shown or not for ring tests: true when some cell of the
    // stone at origin o lies within distance d of (hx, hy).
    bool StoneWithin(const StoneParent& origin, int hx, int hy, int d) const;
    void ClearAround(int hx, int hy, int distance);
    void MarkChanged();
    int64_t buildStartFrame_ = -1;
    int64_t readyFrame_ = -1;
    engine::RoutineHandle buildRoutine_{};
};

}  // namespace game
