#!/usr/bin/env python3
"""Writes the scene data of every map (MapN.json) from the world's map list.

Run by hand after a change to the map list or to the rules below; the build never runs
it. Sizes, music and names come from the maps table of data/README.md; the ground stone
of a map is its shallowest guaranteed spawn row in data/LowTable/mapStone.csv.
"""
import csv
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, "..", ".."))


def read_maps():
    maps = []
    row = re.compile(r"^\|\s*(\d+)\s*\|\s*(\d+)\s*\|\s*(\d+)\s*\|\s*(\d+)\s*\|\s*(\d+)\s*\|\s*(\w+)\s*\|\s*([^|]+?)\s*\|\s*([^|]+?)\s*\|")
    with open(os.path.join(DATA, "README.md"), encoding="utf-8") as f:
        for line in f:
            m = row.match(line)
            if m:
                n, w, h, g, bgm, kind, ja, en = m.groups()
                maps.append(dict(n=int(n), w=int(w), h=int(h), g=int(g), bgm=int(bgm), kind=kind, ja=ja, en=en))
    return maps


def ground_stones():
    best = {}
    with open(os.path.join(DATA, "LowTable", "mapStone.csv"), encoding="utf-8") as f:
        for r in csv.DictReader(f):
            n = int(r["MapNumber"])
            if int(r["SpawnRate"]) < 1000000:
                continue
            key = (int(r["MinDepth"]),)
            if n not in best or key < best[n][0]:
                best[n] = (key, int(r["StoneNumber"]))
    return {n: v[1] for n, v in best.items()}


def gate_rank(k):
    return 0 if k <= 1 else min(12, 1 + (k - 2) // 4)


# Story ranks of the guard rocks 296 to 299 (tools/datagen/make_tables.py, GUARD_RANKS).
GUARD_RANKS = [0, 3, 6, 9]


def guard_stone(rank):
    """The ring around a boss of this rank: the strongest guard rock the rank can dig."""
    return 296 + max(j for j, r in enumerate(GUARD_RANKS) if r <= rank)


# A seal-rock row lies across row setDepth, while the boss is drawn within yRandomize
# rows of it (setDepth - y to setDepth + y - 1). The ring's gap in the row is the only way
# down, so the ring must always cross that row: y at most 2 (and at most the boss's size).
SEAL_Y_RANDOMIZE = 2


COLOURS = {
    "home": ([0.16, 0.12, 0.09], [0.50, 0.70, 0.92]),
    "gate": ([0.13, 0.11, 0.12], [0.45, 0.62, 0.85]),
    "under": ([0.08, 0.08, 0.13], [0.20, 0.22, 0.35]),
    "race": ([0.10, 0.13, 0.10], [0.55, 0.78, 0.55]),
    "elf": ([0.10, 0.14, 0.12], [0.60, 0.85, 0.70]),
    "trip": ([0.16, 0.09, 0.16], [0.80, 0.55, 0.85]),
    "vault": ([0.14, 0.12, 0.05], [0.75, 0.65, 0.30]),
}


# The gate of map 0 (placed by the controller of the scene "Map0").
GATE_X, GATE_DEPTH = 77, 250


def back_positions(w, h, g):
    """The seven return positions in map 0 (ResourcesMaster.backPositionList), as cells
    (x, row) like the save keeps them, one per range of the map left:
    0 map 0, 1 elf maps 200-299, 2 gate maps 1-49, 3 under-maps 50-99, 4 the vault 9999,
    5 the mushroom dream 300-399, 6 race courses 100-199. Each is a cell that every
    generated field leaves open: the surface shaft (columns w/2-1 to w/2+1 of the surface
    rows) or the open ring at distance 2 around the gate."""
    a, top = w // 2, h + g - 1
    gate_row = h - GATE_DEPTH
    return [
        [a, top],                   # 0: the top of the shaft, also a fresh slot's (100, 513)
        [a - 1, top],               # 1: elf maps: the shaft, below the elf on the surface
        [GATE_X, gate_row + 2],     # 2: gate maps: the open ring above the gate
        [a, h],                     # 3: under-maps: the bottom of the shaft
        [a + 1, top],               # 4: the vault: the shaft, below the vault portal
        [a - 1, top - 1],           # 5: the mushroom dream: the shaft
        [a + 1, top - 1],           # 6: race courses: the shaft
    ]


def fish_spot(x, depth, power, fish, sozai):
    return {"position": [x, depth], "minFishPower": power, "fishList": fish, "sozaiList": sozai}


def scene(m, ground):
    n, w, h, g, kind = m["n"], m["w"], m["h"], m["g"], m["kind"]
    bg, top = COLOURS[kind]
    d = {
        "mapNumber": n,
        "controller": "KyotenMaster" if kind == "vault" else "MapMaster",
        "bgmNumber": m["bgm"],
        "otherMapName": m["ja"],
        "otherMapName_en": m["en"],
        "groundHeight": g,
        "groundStoneNumber": ground,
        "mapSize": [w, h],
        "superBigStoneNum": -1,
        "bigStoneSize": 2,
        "bigStoneRate": 90000,
        "uniqueSozaiNum": -1,
        "bossSettings": [],
        "fishingPoints": [],
        "tresure": {"sozai": [], "item": [], "accessory": []},
        "background": {"bgColor": bg + [1.0], "topColor": top + [1.0], "borderColor": [0.35, 0.25, 0.15, 1.0]},
        "groundObject": "",
        "allStoneLight": False,
        "objects": [],
    }
    objs = d["objects"]
    if kind == "home":
        d["bossSettings"] = [{"bossStoneNumber": 150, "torimakiStoneNumber": guard_stone(0), "DontDestroyStoneNumber": -1,
                              "setDepth": 420, "bossSize": 3, "yRandomize": 10}]
        d["fishingPoints"] = [fish_spot(20, 60, 1, [0, 1, 2, 3, 4], [0, 1]),
                              fish_spot(30, 330, 5, [5, 6, 7, 8], [2, 3])]
        d["tresure"] = {"sozai": [0, 1, 2, 3, 4, 5, 6, 7], "item": [0, 4, 5], "accessory": [0, 1, 2, 3]}
        d["groundObject"] = "HomeHouse"
        for name, x in (("Camp", 60), ("ShopNpc", 56), ("TimeAtkPoint", 70),
                        ("MushroomNpc", 40), ("VaultPortal", 30), ("ElfPoint", 90)):
            objs.append({"prefab": name, "position": [x, -2]})
        # A talker, the apology gift and the review point (from story rank 6); the talker
        # and the point place themselves on the surface once the field is ready.
        for name, x in (("TalkNpc", 116), ("KinenEvent", 0), ("ReviewPoint", 103)):
            objs.append({"prefab": name, "position": [x, -2]})
        objs.append({"prefab": "UnderMapEntrance", "position": [w // 2, h]})
        d["backPositionList"] = back_positions(w, h, g)
    elif kind == "gate":
        rank = gate_rank(n)
        depth = h - 60  # near the bottom, below the super big stone of the middle
        sealed = n % 5 == 0
        boss = {"bossStoneNumber": 150 + n, "torimakiStoneNumber": guard_stone(rank),
                "DontDestroyStoneNumber": 295 if sealed else -1,
                "setDepth": depth, "bossSize": 3, "yRandomize": SEAL_Y_RANDOMIZE if sealed else 10}
        d["bossSettings"] = [boss]
        if n % 3 == 1:
            fish = [f for f in range(min(38, n // 2), min(39, n // 2 + 5))]
            d["fishingPoints"] = [fish_spot(10, 40, 1 + 5 * rank, fish, [min(99, 2 + n)])]
        if n % 7 == 3:
            d["superBigStoneNum"] = 0
        base = min(90, 2 * n)
        d["tresure"] = {"sozai": list(range(base, base + 8)), "item": [0, 4, 5, 10, 11, 12, 13],
                        "accessory": list(range(min(24, n // 2), min(30, n // 2 + 6)))}
        objs.append({"prefab": "BackHomeKaidan", "position": [w // 2, h]})
        # The arrow home at the left end of the surface, on the hero's entry row.
        objs.append({"prefab": "BackHomeYazirushi", "position": [0, -(g - 2)]})
        if n == 5:
            objs.append({"prefab": "MoonRockNpc", "position": [w // 2 + 6, -2]})
            # The quest's reward for players already past its goal.
            objs.append({"prefab": "MoonRockPatch", "position": [0, 0]})
    elif kind == "under":
        j = n - 50
        d["bossSettings"] = [{"bossStoneNumber": 200 + j, "torimakiStoneNumber": guard_stone(6 + j // 2),
                              "DontDestroyStoneNumber": 295, "setDepth": h - 60, "bossSize": 4,
                              "yRandomize": SEAL_Y_RANDOMIZE}]
        d["bigStoneSize"] = 3
        d["fishingPoints"] = [fish_spot(12, 80, 20 + 5 * j, list(range(25 + j, 30 + j)), [59, 60])]
        d["uniqueSozaiNum"] = 60 + (j % 3)
        d["tresure"] = {"sozai": list(range(60, 72)), "item": [0, 4, 5, 6, 8, 9, 16, 19],
                        "accessory": list(range(20, 30))}
        objs.append({"prefab": "BackHomeKaidan", "position": [w // 2, h]})
    elif kind == "race":
        d["allStoneLight"] = True
        d["tresure"] = {"sozai": [59, 60], "item": [0], "accessory": []}
        objs.append({"prefab": "RaceGoal", "position": [w // 2, h]})
        if n == 100:
            # The first course takes the warp points set on it (one warp item back each).
            objs.append({"prefab": "WarpSweeper", "position": [0, 0]})
    elif kind == "elf":
        d["tresure"] = {"sozai": list(range(40, 52)), "item": [0, 5, 8, 16], "accessory": list(range(10, 20))}
        if n == 201:
            d["superBigStoneNum"] = 0
            d["uniqueSozaiNum"] = 91
            objs.append({"prefab": "GiantNpc", "position": [w // 2 + 6, -2]})
        objs.append({"prefab": "BackHomeKaidan", "position": [w // 2, h]})
    elif kind == "trip":
        d["allStoneLight"] = True
        d["fishingPoints"] = [fish_spot(8, 20, 1, [36, 37, 38], [88])]
        d["tresure"] = {"sozai": [83, 88, 90], "item": [0, 19], "accessory": [5, 6]}
        objs.append({"prefab": "BackHomeKaidan", "position": [w // 2, h]})
    elif kind == "vault":
        d["tresure"] = {"sozai": [59, 60, 61], "item": [0], "accessory": []}
        # The bank's NPC makes cell (7, 10) solid and stands on it (row 10: depth h - 10),
        # above the hero's start (7, 2) in the open shaft; the stairs lie in the bottom row.
        # The two sword traders stand at (2.5, 15) and (11.5, 15) over the top row, the
        # commemorative gift at (0.5, 15).
        objs.append({"prefab": "BankNpc", "position": [7, h - 10]})
        for name, x in (("VaultSwordNpc", 2), ("VaultSwordNpc1000", 11), ("VaultPresent", 0)):
            objs.append({"prefab": name, "position": [x, h - 15]})
        objs.append({"prefab": "BackHomeKaidan", "position": [7, h]})
    return d


def main():
    grounds = ground_stones()
    for m in read_maps():
        d = scene(m, grounds.get(m["n"], 0))
        path = os.path.join(HERE, "Map%d.json" % m["n"])
        with open(path, "w", encoding="utf-8") as f:
            json.dump(d, f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
