#!/usr/bin/env python3
"""Writes the ten master tables under data/LowTable/ and the map list used by
data/README.md and the asset generator.

Run from the repository root:  python3 tools/datagen/make_tables.py
The generated CSVs are committed; the build never runs this script.
Every cell is kept free of commas, quotes and line breaks, so each line
splits into exactly the header's number of cells.
"""
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "data", "LowTable")

# ---------------------------------------------------------------- maps
# (number, width, underground rows, surface rows, theme ja, theme en, kind)
GATE_THEMES = [
    ("緑の浅洞", "Green Hollow"), ("砂の坑道", "Sand Tunnels"), ("赤土の谷", "Red Clay Gorge"),
    ("銅の鉱脈", "Copper Seam"), ("月見の洞", "Moonview Cave"), ("苔むす回廊", "Mossy Corridor"),
    ("霧の坑", "Misty Pit"), ("鉄の迷坑", "Iron Warren"), ("水晶の床", "Crystal Floor"),
    ("熱泥の沼", "Hot Mud Marsh"), ("風穴", "Wind Hole"), ("銀の洞窟", "Silver Grotto"),
    ("翡翠の森窟", "Jade Root Cave"), ("溶岩の縁", "Lava Rim"), ("凍える坑", "Frozen Shaft"),
    ("琥珀の層", "Amber Strata"), ("骨の坑道", "Bone Tunnels"), ("紫晶の谷", "Amethyst Vale"),
    ("古代の坑", "Ancient Mine"), ("雷鳴の洞", "Thunder Cave"), ("深緑の闇", "Deepgreen Dark"),
    ("黄金の脈", "Golden Vein"), ("星屑の穴", "Stardust Hole"), ("灰の都", "Ash City"),
    ("青炎の洞", "Blue Flame Cave"), ("蒼氷の底", "Azure Ice Bed"), ("砂漠の根", "Desert Roots"),
    ("珊瑚の坑", "Coral Shaft"), ("黒曜の壁", "Obsidian Wall"), ("霊晶の間", "Spirit Crystal Hall"),
    ("巨人の墓", "Giant's Tomb"), ("夢幻の穴", "Dream Hole"), ("真紅の坑", "Crimson Pit"),
    ("天空の根", "Sky Roots"), ("蛍石の洞", "Fluorite Cave"), ("虚ろの谷", "Hollow Vale"),
    ("竜骨の坑", "Dragonbone Mine"), ("白金の間", "Platinum Hall"), ("影の回廊", "Shadow Corridor"),
    ("神鉄の脈", "Divine Iron Vein"), ("時の坑", "Pit of Time"), ("星海の底", "Star Sea Floor"),
    ("混沌の穴", "Chaos Hole"), ("光輝の洞", "Radiant Cave"), ("深淵の門", "Abyss Gate"),
    ("終焉の坑", "Pit of Ending"), ("虹の底", "Rainbow Bed"), ("無限の層", "Endless Strata"),
    ("星核", "Star Core"),
]
UNDER_THEMES = [
    ("地底湖", "Underground Lake"), ("根の迷宮", "Root Labyrinth"), ("炎の地底", "Fire Depths"),
    ("氷の地底", "Ice Depths"), ("結晶の地底", "Crystal Depths"), ("毒の地底", "Poison Depths"),
    ("雷の地底", "Thunder Depths"), ("闇の地底", "Dark Depths"), ("光の地底", "Light Depths"),
    ("最深部", "The Deepest"),
]
RACE_THEMES = [
    ("初級コース", "Beginner Course"), ("中級コース", "Middle Course"), ("上級コース", "Expert Course"),
    ("達人コース", "Master Course"), ("迷路コース", "Maze Course"), ("極限コース", "Extreme Course"),
]
ELF_THEMES = [
    ("エルフの庭", "Elf Garden"), ("巨人の工房", "Giant's Workshop"), ("妖精の泉", "Fairy Spring"),
    ("星見の丘", "Stargazer Hill"), ("秘密の鉱床", "Secret Deposit"), ("竜の巣", "Dragon's Nest"),
    ("虚空の間", "Void Chamber"), ("黄昏の坑", "Twilight Pit"),
]


def build_maps():
    maps = []
    maps.append((0, 201, 500, 14, "ホーム洞窟", "Home Cave", "home"))
    for k in range(1, 50):
        w = 60 + (k // 5) * 4
        h = 300 + k * 14
        ja, en = GATE_THEMES[k - 1]
        if k == 5:
            w, h = 60, 300
        maps.append((k, w, h, 4, ja, en, "gate"))
    for j, (ja, en) in enumerate(UNDER_THEMES):
        maps.append((50 + j, 80, 400 + 40 * j, 4, ja, en, "under"))
    race_sizes = [(41, 120), (51, 180), (61, 240), (71, 300), (101, 100), (81, 400)]
    for j, (ja, en) in enumerate(RACE_THEMES):
        w, h = race_sizes[j]
        maps.append((100 + j, w, h, 4, ja, en, "race"))
    for j, (ja, en) in enumerate(ELF_THEMES):
        maps.append((200 + j, 60, 200 + 20 * j, 4, ja, en, "elf"))
    maps.append((300, 50, 150, 4, "キノコの夢", "Mushroom Dream", "trip"))
    # The vault is a base of 15 x 15 cells (all lit by its controller): the hero starts on
    # cell (7, 2), which must be an open cell of the surface shaft, so only two rows lie
    # under the surface.
    maps.append((9999, 15, 2, 13, "金庫", "The Vault", "vault"))
    return maps


MAPS = build_maps()


def bgm_of(position):
    """Music clip of the map at this position in the map list (10 and 11 are the camp and the boss)."""
    return position if position < 10 else position + 2


# ---------------------------------------------------------------- helpers
def check_cell(v):
    s = str(v)
    assert "," not in s and '"' not in s and "\n" not in s and "\r" not in s, s
    return s


def write(name, header, rows):
    path = os.path.join(OUT, name)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(",".join(header) + "\n")
        for r in rows:
            assert len(r) == len(header), (name, r)
            f.write(",".join(check_cell(c) for c in r) + "\n")


# Expected hero power by story rank, used to scale the stones.
def power(rank):
    return int(10 * (2.1 ** rank))


# Hit points of a plain block of each story rank from rank 2 on (its base is 20 x power),
# set from the scripted player's plays so that the four maps of each rank take him longer
# than those of the rank before, on seeds 1, 7 and 1234: an hour for the four of rank 2,
# eight to thirteen for those of rank 11, the whole story in 38 to 47 hours.
# - With the base grown by half a rank, the drills of ranks 2 to 8 ran ahead of their
#   ground: its blocks fell to one hit, a map took the same six minutes at every rank and
#   ranks 2 to 9 went by in three quarters of an hour each, while rank 12 took sixteen.
# - Ranks 5 to 7 are dug with one drill (Obsidian; no ore of ranks 6 and 7 makes a better
#   one): their hit points grow by less than their defence does.
# - At rank 8 the Divine Drill (four times the Obsidian's Mining) is made on the way: its
#   blocks are set for a first map dug with the Obsidian and the three after with it.
# - The first map of a rank takes longer than the others (the rank's drill and weapon are
#   made on it, and trips back fetch their parts), by as much as a map at ranks 2 to 7:
#   the step from one rank to the next is set wider than those trips.
PLAIN_BLOCK_HP = {2: 5750, 3: 19600, 4: 47000, 5: 243000, 6: 317000, 7: 348000, 8: 900000, 9: 2000000,
                  10: 2360000, 11: 4830000, 12: 6000000}


def dig_hp(rank, hp):
    """Hit points of a stone to dig of this rank, from its base (20 x power for a plain
    block). Ranks 0 and 1 (the home cave and the first gate maps: the first ten minutes)
    keep the base grown by half a rank; the later ranks scale it to PLAIN_BLOCK_HP."""
    if rank <= 1:
        return int(hp * (2 + rank) // 2)
    return int(hp * PLAIN_BLOCK_HP[min(12, rank)] / (20 * power(rank)))


def block_def(rank):
    """Defence of a plain stone of this rank. A fresh slot digs with no drill and Mining 1,
    which hurts only stones of defence 0: the blocks of rank 0 have none, so the start of
    the home cave can be dug bare-handed until the first drill is made."""
    return 0 if rank == 0 else power(rank) * 3 // 10


# ---------------------------------------------------------------- materials
BLOCKS = [  # rows 0..99: placeable blocks; stone row k is the block form of material k
    ("土", "Soil"), ("石", "Stone"), ("粘土", "Clay"), ("砂", "Sand"), ("砂利", "Gravel"),
    ("火薬", "Gunpowder"), ("石炭", "Coal"), ("銅鉱石", "Copper Ore"), ("錫鉱石", "Tin Ore"), ("鉄鉱石", "Iron Ore"),
    ("石灰岩", "Limestone"), ("花崗岩", "Granite"), ("玄武岩", "Basalt"), ("砂岩", "Sandstone"), ("泥岩", "Mudstone"),
    ("赤土", "Red Clay"), ("黒土", "Black Soil"), ("苔石", "Moss Stone"), ("氷塊", "Ice Block"), ("塩の塊", "Salt Block"),
    ("月の石", "Moonstone"), ("鉛鉱石", "Lead Ore"), ("亜鉛鉱石", "Zinc Ore"), ("銀鉱石", "Silver Ore"), ("金鉱石", "Gold Ore"),
    ("白金鉱石", "Platinum Ore"), ("ミスリル鉱石", "Mithril Ore"), ("アダマン鉱石", "Adamant Ore"), ("オリハル鉱石", "Orichalc Ore"), ("隕鉄", "Meteor Iron"),
    ("水晶", "Quartz"), ("紫水晶", "Amethyst"), ("翡翠", "Jade"), ("琥珀", "Amber"), ("黒曜石", "Obsidian"),
    ("蛍石", "Fluorite"), ("硫黄", "Sulfur"), ("溶岩石", "Lava Rock"), ("凍土", "Permafrost"), ("化石", "Fossil"),
    ("骨石", "Bone Stone"), ("珊瑚石", "Coral Stone"), ("灰石", "Ash Stone"), ("雷石", "Thunder Stone"), ("風石", "Wind Stone"),
    ("炎石", "Fire Stone"), ("水石", "Water Stone"), ("光石", "Light Stone"), ("闇石", "Dark Stone"), ("星砂", "Star Sand"),
    ("エネルギーコア", "Energy Core"), ("導火線", "Fuse"), ("ゲート結晶", "Gate Crystal"), ("修理石", "Repair Stone"), ("古代の歯車", "Ancient Gear"),
    ("ルビー", "Ruby"), ("サファイア", "Sapphire"), ("エメラルド", "Emerald"), ("ダイヤモンド", "Diamond"), ("スターコイン", "Star Coin"),
    ("シルバースター", "Silver Star"), ("ダークスター", "Dark Star"), ("エンチャント除去石", "Enchant Removal Stone"), ("ルーン石I", "Rune Stone I"), ("ルーン石II", "Rune Stone II"),
    ("ルーン石III", "Rune Stone III"), ("ルーン石IV", "Rune Stone IV"), ("ルーン石V", "Rune Stone V"), ("ルーン石VI", "Rune Stone VI"), ("覚醒の欠片", "Awakening Shard"),
    ("覚醒の結晶", "Awakening Crystal"), ("覚醒の宝珠", "Awakening Orb"), ("覚醒の星", "Awakening Star"), ("トパーズ", "Topaz"), ("ガーネット", "Garnet"),
    ("オパール", "Opal"), ("真珠岩", "Pearl Rock"), ("ラピスラズリ", "Lapis Lazuli"), ("孔雀石", "Malachite"), ("月長石", "Moon Feldspar"),
    ("太陽石", "Sunstone"), ("虹石", "Rainbow Stone"), ("星の欠片", "Star Fragment"), ("幸運の四つ葉石", "Clover Stone"), ("神鉄", "Divine Iron"), ("竜鱗石", "Dragon Scale Stone"),
    ("精霊石", "Spirit Stone"), ("時の砂", "Sand of Time"), ("マジックキノコ", "Magic Mushroom"), ("世界樹の根", "World Tree Root"), ("調整ポイント", "Tuning Point"),
    ("ギガント核", "Giant Core"), ("虚無石", "Void Stone"), ("混沌石", "Chaos Stone"), ("天空石", "Sky Stone"), ("深淵石", "Abyss Stone"),
    ("星核石", "Star Core Stone"), ("無限石", "Infinity Stone"), ("黄昏石", "Twilight Stone"), ("夜明け石", "Dawn Stone"),
]
assert len(BLOCKS) == 100

SPECIAL_DISC = {
    1: ("ありふれた石。爆弾の材料にもなる。", "A common stone. Also used to make bombs."),
    5: ("爆弾の材料。火気厳禁。", "A bomb ingredient. Keep away from fire."),
    20: ("月の光を宿した石。クエストの報酬。", "A stone holding moonlight. A quest reward."),
    50: ("ワープポイントへ跳ぶためのエネルギー。", "Energy for jumping to a warp point."),
    51: ("爆弾の材料。火をつけると燃え進む。", "A bomb ingredient that burns along its length."),
    52: ("ゲートを使うたびに1つ消費する。", "One is spent on every gate trip."),
    53: ("ドリルの修理に使う石。壊れたドリルからも手に入る。", "Used to repair drills. Broken drills leave one behind."),
    59: ("エンチャントガチャに使うコイン。", "A coin paid for enchant draws."),
    60: ("きらめく銀の星。高く売れる。", "A glittering silver star. Sells well."),
    61: ("闇の力を宿した星。ダークガチャに使う。", "A star of dark power. Paid for the dark draw."),
    62: ("ドリルからエンチャントを1つ外せる。", "Removes one enchantment from a drill."),
    83: ("四つ葉の模様が浮かぶ幸運の石。", "A lucky stone with a four-leaf mark."),
    88: ("食べると不思議な夢の世界へ行ける。", "Eat it to travel to a strange dream world."),
    90: ("ドリルの基礎値を1ポイント調整できる。", "Retunes one point of a drill's base values."),
    91: ("巨人の力の結晶。3つでドリルと交換できる。", "A crystal of giant power. Three buy a drill."),
}


def material_rows(drill_names):
    rows = []
    for k in range(222):
        if k < 100:
            ja, en = BLOCKS[k]
            disc = SPECIAL_DISC.get(k, ("設置できるブロック素材:" + ja + "。", "A placeable block: " + en + "."))
            rank = k // 10
            sell = 5 + k * 3 if k < 50 else 50 + k * 10
            if k in (59, 61):
                sell = 500
            memo = "block"
        elif k < 120:
            j = k - 100
            ja, en = MONSTER_PARTS[j]
            disc = ("魔物から手に入る素材:" + ja + "。", "A material taken from monsters: " + en + ".")
            rank = 3 + j // 4
            sell = 200 + j * 150
            memo = "monster part"
        elif k < 220:
            t = k - 120
            dja, den = drill_names[t]
            ja, en = dja + "の魂", "Soul of " + den
            disc = (dja + "の力を高める魂。1つで0.02%強くなる。", "Raises the power of the " + den + " by 0.02% each.")
            rank = 5
            sell = 1000
            memo = "drill soul " + str(t)
        else:
            ja, en = [("伝説の魂・陽", "Legend Soul Sun"), ("伝説の魂・陰", "Legend Soul Moon")][k - 220]
            disc = ("伝説のドリルの力を高める魂。", "Raises the power of the legendary drills.")
            rank = 6
            sell = 5000
            memo = "legend soul"
        rows.append([k, 1, "sozai_%03d" % k, memo, rank, 0 if k < 100 else 1, disc[0], ja, disc[1], en, sell])
    return rows


MONSTER_PARTS = [  # materials 100..119
    ("スライムの核", "Slime Core"), ("コウモリの羽", "Bat Wing"), ("モグラの爪", "Mole Claw"), ("ゴーレムの欠片", "Golem Shard"),
    ("蜘蛛の糸", "Spider Silk"), ("蛇の鱗", "Snake Scale"), ("蟻の甲殻", "Ant Shell"), ("幽霊の布", "Ghost Cloth"),
    ("炎の尾", "Flame Tail"), ("氷の牙", "Ice Fang"), ("雷の角", "Thunder Horn"), ("魔石", "Magic Stone"),
    ("竜の牙", "Dragon Fang"), ("巨人の骨", "Giant Bone"), ("悪魔の角", "Demon Horn"), ("天使の羽", "Angel Feather"),
    ("王者の証", "Proof of Kings"), ("星の涙", "Star Tear"), ("混沌の瞳", "Chaos Eye"), ("神の欠片", "Divine Fragment"),
]


# ---------------------------------------------------------------- drills
METALS = [("木", "Wood"), ("石", "Stone"), ("銅", "Copper"), ("鉄", "Iron"), ("鋼", "Steel"),
          ("銀", "Silver"), ("金", "Gold"), ("白金", "Platinum"), ("ミスリル", "Mithril"), ("アダマン", "Adamant"),
          ("オリハル", "Orichalc"), ("隕鉄", "Meteor"), ("水晶", "Crystal"), ("黒曜", "Obsidian"), ("竜鱗", "Dragon"),
          ("精霊", "Spirit"), ("神鉄", "Divine"), ("混沌", "Chaos"), ("星核", "Star Core"), ("無限", "Infinity")]
# metal tier -> (ore material row used in the recipe)
METAL_ORE = [0, 1, 7, 9, 9, 23, 24, 25, 26, 27, 28, 29, 30, 34, 85, 86, 84, 93, 96, 97]


def tool_power(tier):
    return power(min(12, tier * 12 // 19))


# Strikes an attack of a digging drill: a few more every four grades, the big drills one
# more (5 to 10 from the sixth grade on cleared a late block in one). An awakened drill
# strikes as often: with one or two strikes more as well, the first awakening of a drill
# doubled its digging and more, and the one drill awakened in a play dug the next ranks in
# half the time.
def drill_strikes(tier, big):
    return [2, 2, 3, 3, 4][min(4, tier // 4)] if big else [1, 2, 2, 3, 3][min(4, tier // 4)]


def drill_rows():
    """Rows 0..101. 0-39 digging drills, 40-69 weapons, 70-79 rods, 80-82 gifts,
    83-99 advanced drills, 100-101 legendary drills."""
    rows = []
    names = []
    for r in range(102):
        if r < 40:
            tier = r // 2
            kind = 0
            mja, men = METALS[tier]
            ja, en = (mja + "のドリル", men + " Drill") if r % 2 == 0 else (mja + "の大ドリル", men + " Big Drill")
        elif r < 70:
            tier = (r - 40) * 2 // 3
            kind = 1
            mja, men = METALS[tier]
            ja, en = [(mja + "の剣", men + " Sword"), (mja + "の斧", men + " Axe"), (mja + "の槍", men + " Spear")][(r - 40) % 3]
        elif r < 80:
            tier = (r - 70) * 2
            kind = 2
            mja, men = METALS[tier]
            ja, en = mja + "の釣竿", men + " Rod"
        elif r < 83:
            tier = [12, 15, 18][r - 80]
            kind = [0, 1, 1][r - 80]
            ja, en = [("ギガントドリル", "Giant Drill"), ("金庫番の剣", "Vault Keeper Sword"),
                      ("大富豪の剣", "Tycoon Sword")][r - 80]
        elif r < 100:
            tier = 10 + (r - 83) * 10 // 17
            kind = [0, 1, 2][(r - 83) % 3]
            mja, men = METALS[tier]
            ja, en = [(mja + "の極ドリル", men + " Ultra Drill"), (mja + "の極剣", men + " Ultra Sword"),
                      (mja + "の極釣竿", men + " Ultra Rod")][(r - 83) % 3]
        else:
            tier = 19
            kind = r - 100
            ja, en = [("太陽のドリル", "Sun Drill"), ("月の剣", "Moon Sword")][r - 100]
        names.append((ja, en))
        rows.append((r, tier, kind, ja, en))
    out = []
    for r, tier, kind, ja, en in rows:
        p = tool_power(tier)
        base = {"Mining": 0, "Attack": 0, "MoveSpeed": 0, "AttackSpeed": 0, "Defense": 0, "Luck": 0, "Fishing": 0, "Health": 0}
        if kind == 0:
            base["Mining"] = p
            base["AttackSpeed"] = 5 + tier * 3
            base["Luck"] = tier
            atk = aatk = drill_strikes(tier, r % 2 == 1 and r < 40)
        elif kind == 1:
            base["Attack"] = p
            base["Defense"] = p // 4
            base["Health"] = 2 + tier
            base["AttackSpeed"] = 8 + tier * 3
            atk, aatk = [(1, 2), (2, 4), (4, 7), (7, 7), (7, 7)][min(4, tier // 4)]
        else:
            base["Fishing"] = p
            base["Luck"] = 2 + tier * 2
            base["MoveSpeed"] = tier
            atk, aatk = 1, 2
        if r >= 100:
            base = {k: max(v, power(12) // 2) for k, v in base.items()}
            atk, aatk = 10, 10
        # Hits a drill takes before it breaks (one a hit). A player digs about a block a
        # second, and a repair costs the drill's whole recipe again, whose enemy parts come
        # from the maps of a rank already left behind: a drill lasts the hours of play
        # until the next grade (5000 hits, about an hour and a half, for the first one).
        # 200 + 150 a tier broke the first drills within a trip, deep down, and at
        # 1000 + 400 a tier the best drill of rank 4 broke before its rank's bosses, with
        # no way to make it again there. From the Silver Drill on the hits count twice:
        # the ranks those drills dig take one to six hours each, and at 5000 + 2000 a tier
        # the Obsidian Drill, the one drill of ranks 5 to 8, broke at rank 8 and sent him
        # back to rank 5's roamers for the parts of another.
        dura = (5000 + tier * 2000) * (1 if tier < 5 else 2)
        ad = dura * 3
        drill_rank = 63 + min(5, tier // 4)            # rune stone I..VI
        awaken = -1 if tier < 2 else 69 + min(3, tier // 5)
        ore = METAL_ORE[tier]
        recipe = [(ore, 5 + tier * 3), (6, 3 + tier), (53, 1)]
        if tier >= 4:
            # The enemy part: the drop of an enemy of the rank whose maps hold the ore, so
            # that the drill is made (and repaired) where its ore is dug. The part of tier
            # t - 4 (100 + t - 4) came from the enemies of rank (t - 4) / 2: tiers 8 and 9
            # asked for the drops of rank-2 enemies and the ore of rank-3 blocks, which no
            # map holds together.
            ore_rank = block_rank(ore)
            recipe.append((100 + (2 * ore_rank + tier % 2) % 20, 2 + tier // 2))
        if tier >= 10:
            recipe.append((55 + (r % 4), 1 + tier // 4))
        while len(recipe) < 5:
            recipe.append((-1, 0))
        if r < 80:
            release, open_sozai = 1, ore
        elif r < 83:
            release, open_sozai = 0, -1
        elif r < 100:
            release, open_sozai = 1, ore
        else:
            release, open_sozai = 1, 220 + (r - 100)
            recipe = [(91, 30), (96, 50), (119, 20), (59, 500), (61, 100)]
        gain = [0] * 8  # A0 Health .. A7 Fishing
        main = {0: 1, 1: 2, 2: 7}[kind]
        # What an awakening adds (the first one 100 x the gain, each one after it 1 x):
        # a fifth of the base value first. At a fiftieth of it the first awakening tripled
        # the drill's Mining, and the one drill awakened in a play dug the next three
        # ranks in a third of the time.
        gain[main] = max(1, p // 500)
        gain[0] = max(gain[0], 1)
        gain[6] = max(1, tier // 4)
        kind_ja = ["採掘用", "戦闘用", "釣り用"][kind]
        kind_en = ["A digging", "A fighting", "A fishing"][kind]
        disc_ja = kind_ja + "の" + ja + "。ランク" + str(tier + 1) + "。"
        disc_en = kind_en + " tool: " + en + ". Grade " + str(tier + 1) + "."
        row = [r, release, "drill_%03d" % r, drill_rank, awaken, kind, atk, aatk, disc_ja, disc_en, ja, en,
               100 * (tier + 1), dura,
               base["Mining"], base["Attack"], base["MoveSpeed"], base["AttackSpeed"], base["Defense"],
               base["Luck"], base["Fishing"], base["Health"], open_sozai]
        for m, a in recipe:
            row += [m, a]
        row += [ad] + gain
        out.append(row)
    return out, names


DRILL_HEADER = (["SaveNumber", "Release", "ImagePass", "DrillRank", "AwakenSozai", "Category", "AtkCount",
                 "AwakenAtkCount", "Disc", "Disc_en", "Name", "Name_en", "SellValue", "Durability", "Mining",
                 "Attack", "MoveSpeed", "AttackSpeed", "Defense", "Luck", "Fishing", "Health", "OpenSozaiNum"]
                + sum([["Sozai%d" % i, "SozaiAmount%d" % i] for i in range(5)], [])
                + ["AD"] + ["A%d" % i for i in range(8)])


# ---------------------------------------------------------------- stones
ENEMIES = [
    ("スライム", "Slime"), ("コウモリ", "Bat"), ("モグラ", "Mole"), ("ロックゴーレム", "Rock Golem"),
    ("洞窟グモ", "Cave Spider"), ("岩ヘビ", "Rock Snake"), ("鉄アリ", "Iron Ant"), ("坑道の幽霊", "Mine Ghost"),
    ("炎トカゲ", "Fire Lizard"), ("氷オオカミ", "Ice Wolf"), ("雷ムシ", "Thunder Bug"), ("魔石喰い", "Stone Eater"),
    ("小竜", "Drakeling"), ("骨の戦士", "Bone Warrior"), ("小悪魔", "Imp"), ("光の精", "Light Wisp"),
]
BOSS_WORDS = [("王", "King"), ("女王", "Queen"), ("将軍", "General"), ("番人", "Keeper"), ("主", "Lord"),
              ("魔王", "Overlord"), ("巨獣", "Behemoth")]

STONE_HEADER = ["SaveNumber", "Release", "ImagePass", "StoneRank", "Category", "NeedSozai", "StoryRank", "Memo",
                "Name", "Name_en", "_hp", "_atk", "_def", "_spd", "_luck", "Damage", "Skills", "Pet", "PetKouka",
                "Exp", "Gold", "BigDrop", "Drop", "DropRate", "SecondDrop"]


# Story ranks of the guard rocks 296 to 299 (the rings around bosses): the weakest is
# rank 0, so the rank-0 bosses (the home cave's and map 1's) can be reached from the start.
GUARD_RANKS = [0, 3, 6, 9]


def enemy_atk(rank, atk):
    """Attack of a boss. Each blow takes _atk x 10 hit points: the rank-0 ones (the home
    cave's and map 1's) strike for 10, which the 200 hit points of a fresh hero with a
    first weapon can stand through a whole fight; the others keep their rank's."""
    return 1 if rank == 0 else max(2, atk)


def roamer_atk(rank):
    """Attack of an enemy that roams a map. The hero meets them with the digging drill in
    hand: no weapon's defence, only his status points' (about a quarter of them in Defense)
    and a bar of 185 + 15 x Health. A blow takes 10 at ranks 0 to 3 and 40 at rank 12,
    at the blow speed of roamer_spd: about 1 % of his bar a second for each one that
    reaches him, as the way down to a boss grows from 300 rows to 1,000. A blow that grew
    with the rank's power (a third of it, 70 at rank 1) took 40 % of his bar a second and
    sent him home to heal before he reached a boss."""
    return 1 + rank // 4


def roamer_spd(j, deep=False):
    """Blow speed of roaming enemy j (of the gate maps, or of the deep maps): an interval
    of 0.7 s for the first, 0.45 s for the last. 50 + 40 j (and 800 + 200 j in the deep)
    reached 0.1 s and less, ten blows a second from every enemy in reach."""
    return (100 + 6 * j) if deep else (50 + 8 * j)


# The healing skills of the stones: (seconds between heals, amount). A boss heals with the
# strongest one that gives back at most 1 % of its hit points a second, so that a player
# whose weapon can hurt it at all wins by hitting faster than it mends; a heal of 30 % every
# 3 s or of everything every 10 s would shut out the player of the boss's own rank.
HEAL_SKILLS = [(0, 2.0, 50), (1, 1.7, 444), (2, 3.0, 3000)]


def boss_heal(hp):
    best = 0
    for n, every, amount in HEAL_SKILLS:
        if amount / every <= hp / 100:
            best = n
    return str(best)


# The bosses of the gate maps. A hero meets the boss of a map with the weapon and the level
# the maps before it gave him: at story rank 1 (maps 2 to 5) that is about level 20,
# Attack 48 to 54, Defence 23 to 26 and a bar of 200 to 340 hit points. Such a hero hits a
# rank-1 boss for about 800 a second and must outlast it:
# - hit points 150 x power (3150 at rank 1, where 400 x power took 12 s of blows),
# - an attack that lets the hero of its rank stand a minute of its blows and volleys (below),
# - a blow speed that grows by 20 a rank from 50 (an interval of 0.69 s at rank 1 and
#   0.44 s at rank 12).
# A boss of the next rank keeps twice the hit points and defence and strikes harder and
# faster.
def boss_hp(p):
    return 150 * p


# The game's rules for a blow that reaches the hero: his defence takes a share of it that
# shrinks as the blow grows (damage x K / (defence + K), K by the blow's band), and the
# enemy's interval between blows by its blow speed.
DEFENSE_BANDS = [(10000, 30), (20000, 100), (50000, 200), (100000, 500), (200000, 1000), (500000, 2000),
                 (1000000, 5000), (2000000, 10000)]


def damage_after_defense(damage, defense):
    k = next((k for limit, k in DEFENSE_BANDS if damage < limit), 20000)
    return int((1.0 - defense / (defense + k)) * damage)


def blow_interval(spd):
    if spd <= 0:
        return 1.0 - 0.1 * spd
    if spd <= 1000:
        return 0.8 * 2 ** (-3.0 * (spd - 1) / 999)
    if spd <= 9999:
        return 0.05 * 2 ** (-(spd - 1001) / 8998) + 0.05
    return 0.05


# The hero a boss of story rank r is set against: the defence of the weapon of the rank
# before (a quarter of its power; the scripted player's runs met every boss with at least
# that), and half the bar of his level then (about 12 + 5 r), the most a player carries
# into a fight after the way down. He stands its blows (x 1.2 at their highest) and its
# volley (skill 8: 8 x attack every 6.2 s) for a minute: at his lowest rolls the hero of
# its rank fells it in 5 to 20 s, one whose weapon lags a grade in 40 to 55 s, and at 30 s
# the scripted player's hero of map 31, who came to its boss with a third of his bar, fell
# before it did.
# An attack of a sixteenth of the power took him down in a second from rank 9 on: his
# defence grows with his weapon, but the share it takes off a blow shrinks as the blow
# grows, and his bar grows by 11 hit points a level.
BOSS_STAND_SECONDS = 60.0


def boss_atk(rank, spd):
    if rank == 0:
        return enemy_atk(0, 0)
    defense = power(rank - 1) // 4
    bar = 0.5 * (185 + 11 * (12 + 5 * rank))

    def taken(atk):
        return 1.2 * (damage_after_defense(atk * 10, defense) / blow_interval(spd)
                      + damage_after_defense(atk * 8, defense) / 6.2)

    atk = 2
    while taken(atk + 1) * BOSS_STAND_SECONDS <= bar:
        atk += 1
    return atk


def boss_spd(rank):
    return 50 + 20 * rank


def gate_rank(k):
    """Story rank needed for gate row k (k = destination map)."""
    if k <= 1:
        return 0
    return min(12, 1 + (k - 2) // 4)


def stone_row(i, rank, cat, memo, ja, en, hp, atk=0, df=0, spd=0, luck=0, damage=0, skills="-1", pet=0,
              petk=0, exp=1, story=0, bigdrop=-1, drop=-1, rate=0, second=-1, release=1):
    return [i, release, "stone_%03d" % i, rank, cat, 0, story, memo, ja, en, hp, atk, df, spd, luck, damage,
            skills, pet, petk, exp, 0, bigdrop, drop, rate, second]


# Granite and basalt are the home cave's middle layers, dug at rank 0 like the rest of it.
# Rune Stone I (63) is what the first drills spend to attach an enchant: its block is of
# rank 0, so that a player who can make those drills can dig it.
# The Repair Stone block (53) is of rank 0 too: the home cave's top band holds it, and the
# first drill's recipe needs one.
SPECIAL_BLOCK_RANK = {11: 0, 12: 0, 53: 0, 63: 0, 88: 5, 90: 4, 91: 6}

# Hit points of the blocks a fresh hero digs bare-handed for his first drill (soil, coal and
# the Repair Stone block: the Wood Drill's recipe). A bare hand deals about 10 a hit, one
# hit every 0.7 s: these fall in 3 to 5 hits (a 2 x 2 one in four times as many), where the
# rule below (20 x power + 10 x row) would take 20 to 73 hits. The deeper layers keep it.
SOFT_BLOCK_HP = {0: 30, 6: 30, 53: 50}


def block_rank(k):
    if k in SPECIAL_BLOCK_RANK:
        return SPECIAL_BLOCK_RANK[k]
    if k < 20:
        return 0 if k < 10 else 1
    if k < 50:
        return (k - 20) // 3 + 1
    if k < 63:
        return 1 + (k - 50) // 7
    return 3 + (k - 63) * 10 // 37


# Plain ground blocks by rank, for the guaranteed spawn rows (no special materials).
SPECIAL_ROWS = {5, 20} | set(range(50, 73)) | {83, 88, 90, 91}


def ground_pool(rank):
    pool = [k for k in range(100) if k not in SPECIAL_ROWS and block_rank(k) == rank]
    assert pool, rank
    return pool


def stones():
    rows = []
    # 0..99: block forms of the placeable materials
    for k in range(100):
        ja, en = BLOCKS[k]
        r = block_rank(k)
        p = power(r)
        hp = SOFT_BLOCK_HP.get(k, dig_hp(r, 20 * p + 10 * k))
        rows.append(stone_row(k, r, 0, "block of material %d" % k, ja + "ブロック", en + " Block", hp,
                              df=block_def(r), luck=r, exp=1 + r * 2 + k // 10, drop=k, rate=1000000))
    extra = {
        100: ("岩盤", "Bedrock Filler", 0, 0, 100),
        101: ("硬い岩", "Hard Rock", 0, 1, 4),  # the home cave's deepest layer: rank 0, a drill needed
        102: ("魚の化石層", "Fish Fossil Bed", 3, 0, 39),
        103: ("鉱石の塊", "Ore Cluster", 4, 0, 9),
        104: ("深層岩", "Deep Rock", 6, 0, 12),
        105: ("結晶岩", "Crystal Rock", 8, 0, 30),
        106: ("ゲートの守り石", "Gate Guard Stone", 0, 0, 52),
    }
    for i in range(100, 107):
        ja, en, r, second, drop = extra[i]
        p = power(r)
        rows.append(stone_row(i, r, 0, "block", ja, en, dig_hp(r, 25 * p), df=p * 3 // 10, luck=r, exp=2 + 3 * r,
                              drop=drop, rate=1000000, second=(59 if i == 102 else -1)))
    # 107..116: chests
    chest_names = [("木の宝箱", "Wooden Chest"), ("銅の宝箱", "Copper Chest"), ("鉄の宝箱", "Iron Chest"),
                   ("銀の宝箱", "Silver Chest"), ("金の宝箱", "Golden Chest"), ("素材の宝箱", "Material Chest"),
                   ("道具の宝箱", "Item Chest"), ("装飾の宝箱", "Trinket Chest"), ("星の宝箱", "Star Chest"),
                   ("闇の宝箱", "Dark Chest")]
    for j, (ja, en) in enumerate(chest_names):
        i = 107 + j
        r = [0, 1, 3, 5, 7, 2, 4, 6, 8, 10][j]
        # The wooden chest also leaves a Repair Stone: the first drill's recipe needs one.
        drop, rate, second = [(59, 1000000, 53), (7, 1000000, 53), (1000, 0, -1), (1001, 0, -1), (1002, 0, -1),
                              (1000, 0, -1), (1001, 0, -1), (1002, 0, -1), (59, 1000000, 60), (61, 1000000, -1)][j]
        rows.append(stone_row(i, r, 2, "chest", ja, en, 10 * power(r), df=0, luck=r * 2, exp=5 + 10 * r,
                              drop=drop, rate=rate, second=second))
    # 117: the super big stone (9 x 9)
    rows.append(stone_row(117, 3, 0, "super big stone 9x9", "超巨大岩", "Colossal Rock", 4000 * power(3),
                          df=power(3) // 4, luck=10, exp=5000, drop=54, rate=1000000, second=91))
    # The last figure is the damage each hit on the rock does to the hero, whichever cell
    # of his attack's pattern it lies in (the later drills strike up to 25 cells at once):
    # about 1 % of the bar of a hero of its rank (450 hit points at rank 2, 900 at rank
    # 7). 30 to 300 a hit took half his bar and more for every rock, and at 10 to 30 the
    # rocks his pattern swept on the way down still took two thirds of it.
    extra2 = [(118, "棘の岩", "Thorn Rock", 2, 11, 5), (119, "毒の岩", "Poison Rock", 4, 36, 6),
              (120, "熱い岩", "Hot Rock", 5, 37, 8), (121, "凍った岩", "Frozen Rock", 6, 38, 9),
              (122, "雷の岩", "Shock Rock", 7, 43, 10), (123, "月の岩", "Moon Rock", 2, 79, 0)]
    for i, ja, en, r, drop, dmg in extra2:
        p = power(r)
        rows.append(stone_row(i, r, 0, "moonstone quest stone" if i == 123 else "block", ja, en, 25 * p,
                              df=p * 3 // 10, luck=r, damage=dmg, exp=3 + 3 * r, drop=drop, rate=1000000))
    # 124..149: enemies of the gate maps
    for j in range(26):
        i = 124 + j
        r = min(12, j // 2)
        ja, en = ENEMIES[j % 16]
        if j >= 16:
            ja, en = "上位" + ja, "Elder " + en
        p = power(r)
        # Roamers strike only when beside him, and some heal: the volleys are the bosses'.
        # Dozens of roamers fill a map, and their volleys crossed it: with the heavy ones
        # (6: 20 x attack, 7: 100 x) they took 4 hit points a second from a rank-1 hero who
        # was digging, not fighting; with the bursts (5) two thirds of his bar on the way
        # down to a rank-4 boss; with the lightest one alone (8), from a quarter of them,
        # still two thirds of it on the way down to a rank-5 boss 500 rows deep.
        skills = ["-1", "-1", "0", "-1", "-1", "-1", "1", "-1"][j % 8]
        # From rank 2 each one felled leaves its part: the drills of a rank ask for 4 to 11
        # of them, for every drill made or repaired, and at three in ten the player of
        # ranks 5 to 7 spent hours hunting roamers that walk off.
        rows.append(stone_row(i, r, 11, "enemy", ja, en, 40 * p, atk=roamer_atk(r), df=p // 5, spd=roamer_spd(j),
                              luck=5 + r * 3, skills=skills, exp=20 + 30 * p // 10, bigdrop=-1,
                              drop=100 + j % 20, rate=300000 if r < 2 else 1000000, second=-1))
    # 150..199: bosses; 150 the home cave's, 150 + k the boss of gate map k
    for k in range(50):
        i = 150 + k
        r = gate_rank(k)
        p = power(r)
        base_ja, base_en = ENEMIES[k % 16]
        wja, wen = BOSS_WORDS[k % 7]
        ja, en = base_ja + wja, base_en + " " + wen
        story = 1 if k == 0 else min(12, gate_rank(min(49, k + 1)) if k < 49 else 12)
        hp = boss_hp(p)
        # One volley, the lightest (8: a shot of 8 x attack every 6.2 s), and for some the
        # full heal (11). The others struck the hero from afar while he was still digging
        # down to the boss with no weapon's defence in hand: the long-reach ones (6: 30
        # cells, 7: 40 cells, at 20 and 100 x attack) from a screen away, the bursts (5, 9,
        # 10: 30 to 80 x attack a round) two thirds of his bar in the last ten cells.
        skills = boss_heal(hp) + "&" + ["8", "8", "8&11", "8", "8", "8&11", "8"][k % 7]
        rows.append(stone_row(i, r, 10, "boss of map %d" % k, ja, en, hp, atk=boss_atk(r, boss_spd(r)),
                              df=p // 4, spd=boss_spd(r), luck=10 + r * 5, skills=skills, pet=20000 + 1000 * (k % 20),
                              petk=k % 16, exp=500 + 50 * p, story=story, bigdrop=100 + k % 20,
                              drop=1000 + k % 3, rate=0))
    # 200..209: bosses of the under-maps (206 and 208 open hidden elf warps)
    for j in range(10):
        i = 200 + j
        # Hit from the rank that lists the map (a player allowed in can fight it), as tough
        # as a stone of the next rank, and raising the story rank to that next rank.
        r = UNDER_RANK[j]
        p = power(r + 1)
        ja, en = UNDER_THEMES[j][0] + "の守護者", "Guardian of the " + UNDER_THEMES[j][1]
        # Its attack, blow speed and volley are a gate boss's of that next rank: at a
        # sixteenth of the power and 8 to 13 blows a second (1200 + 500 j) its blows took
        # the bar of the hero of the rank that lists it in a second.
        rows.append(stone_row(i, r, 10, "boss of map %d" % (50 + j), ja, en, 600 * p,
                              atk=boss_atk(r + 1, boss_spd(r + 1)), df=p // 4, spd=boss_spd(r + 1), luck=20 + r * 5, skills="1&8&11",
                              pet=15000 + 2000 * j, petk=(j * 3) % 16, exp=800 + 60 * p, story=min(12, r + 1),
                              bigdrop=110 + j, drop=1002, rate=0))
    # 210..249: enemies of the deep maps
    for j in range(40):
        i = 210 + j
        r = min(12, 4 + j // 5)
        ja, en = ENEMIES[(j + 5) % 16]
        ja, en = "深層の" + ja, "Deep " + en
        if j >= 20:
            ja, en = "古の" + ja[3:], "Ancient " + en[5:]
        p = power(r)
        skills = ["-1", "0", "-1", "2", "-1", "-1", "1", "-1"][j % 8]  # no volleys, as above
        rows.append(stone_row(i, r, 11, "deep enemy", ja, en, 50 * p, atk=roamer_atk(r), df=p // 5,
                              spd=roamer_spd(j, deep=True), luck=10 + 3 * r, skills=skills, exp=40 + 4 * p,
                              drop=100 + (j + 4) % 20, rate=250000, second=-1,
                              bigdrop=(100 + j % 20) if j % 10 == 9 else -1))
    # 250..259: deep chests
    for j in range(10):
        i = 250 + j
        r = min(12, 5 + j)
        drop = [1000, 1001, 1002][j % 3]
        rows.append(stone_row(i, r, 2, "deep chest", "深層の宝箱" + str(j + 1), "Deep Chest " + str(j + 1),
                              12 * power(r), luck=r * 3, exp=30 + 20 * r, drop=drop, rate=0,
                              second=[59, 61, 90][j % 3]))
    # 260..293: dense veins of the deep maps
    for j in range(34):
        i = 260 + j
        mat = [23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 55, 56, 57, 58, 73, 74, 75, 76, 77, 78, 79,
               80, 81, 82, 84, 85, 86, 87, 92, 93, 94, 95][j]
        # The gem veins (55 to 58) are of rank 3: the first drills that ask for gems
        # (Orichalc, grade 11) open with their ore at rank 3.
        r = 3 if mat in (55, 56, 57, 58) else min(12, 3 + j // 4)
        p = power(r)
        ja, en = BLOCKS[mat]
        rows.append(stone_row(i, r, 0, "dense vein", ja + "の鉱脈", en + " Vein", dig_hp(r, 30 * p), df=p * 3 // 10,
                              luck=r * 2, exp=5 + 4 * r, drop=mat, rate=1000000,
                              second=(90 if j % 11 == 0 else -1)))
    # 294: maze wall, 295..299: boss seals and rings
    rows.append(stone_row(294, 100, 0, "maze wall", "迷路の壁", "Maze Wall", 999999999, df=999999, exp=0))
    rows.append(stone_row(295, 100, 0, "unbreakable row", "封印の岩", "Seal Rock", 999999999, df=999999, exp=0))
    for j, (ja, en) in enumerate([("守りの岩", "Guard Rock"), ("守りの鉄岩", "Iron Guard Rock"),
                                  ("守りの晶岩", "Crystal Guard Rock"), ("守りの神岩", "Divine Guard Rock")]):
        r = GUARD_RANKS[j]
        p = power(r)
        rows.append(stone_row(296 + j, r, 0, "boss ring", ja, en, 60 * p, df=p * 3 // 10, luck=r, exp=10 + 5 * r,
                              drop=53, rate=200000))
    for n, row in enumerate(rows):
        assert row[0] == n, (n, row[0])
    return rows


# ---------------------------------------------------------------- spawn rows
UNDER_RANK = [6, 6, 7, 7, 8, 8, 9, 9, 10, 10]   # story rank each under-map is listed from
# The rank of the blocks of each elf map: the rank at which the elf first offers it (or,
# for 206 and 207, the under-map list: the elf has no button that opens at ranks 10 and 11
# besides those of 204 and 205). Elf Garden is offered from the start: a rank-0 garden;
# Giant's Workshop once a Giant Core was got, which the Colossal Rock (rank 3) first gives.
ELF_RANK = [0, 3, 6, 7, 8, 9, 10, 11]


def map_blocks(num, kind, h):
    """Guaranteed blocks by depth band, and the rare spawns, for one map."""
    if kind == "home":
        bands = [(0, 60, 0), (60, 150, 1), (150, 300, 11), (300, 420, 12), (420, 100000, 101)]
        # The first rows under the house are soil only (a fresh hero's first straight dig):
        # coal and the Repair Stone blocks of the first drill start at depth 5, the harder
        # blocks (copper, gunpowder, Rune Stone I, wooden chests) and the moon rock, which a
        # fresh hero cannot dig at all, at depth 12. A 2 x 2 stone also covers the row above
        # its own, so nothing but soil lies above depth 4 and nothing hard above depth 11.
        rare = [(7, 11, 200, 60000), (6, 4, 300, 50000), (53, 4, 40, 12000), (9, 100, 400, 30000),
                (107, 11, 500, 3000), (108, 100, 500, 2000), (124, 20, 500, 4000), (125, 50, 500, 3000),
                (20, 200, 500, 1500), (118, 100, 500, 8000), (102, 300, 500, 300), (5, 11, 500, 20000),
                (123, 11, 500, 5000),
                # Gate Crystal blocks (one is spent on every gate trip): a player who came
                # home with none is not shut out of the gate maps for good.
                (52, 300, 500, 2000),
                # Rune Stone I blocks: the first enchant is attached before the home boss
                # opens the gate maps (the wooden chests give the draw's Star Coins).
                (63, 11, 500, 800)]
        return bands, rare
    if kind == "gate":
        k = num
        r = gate_rank(k)
        pool = ground_pool(r)
        main, deep, third = pool[k % len(pool)], pool[(k + 1) % len(pool)], pool[(k + 2) % len(pool)]
        bands = [(0, h // 3, main), (h // 3, 2 * h // 3, deep), (2 * h // 3, 100000, third)]
        ore_a = 7 + (k % 3) if r < 2 else 21 + min(28, (k * 7) % 29)
        ore_b = 20 + (k % 30)
        rare = [(ore_a, 0, 100000, 80000), (ore_b, h // 4, 100000, 40000), (6, 0, h // 2, 30000),
                (124 + min(25, 2 * r), 10, 100000, 6000), (124 + min(25, 2 * r + 1), h // 3, 100000, 4000),
                (107 + min(4, r // 2), 0, 100000, 3000), (109 + min(2, r // 4), h // 2, 100000, 1500),
                (59, 0, 100000, 1000), (50, 0, 100000, 1500), (53, 0, 100000, 2000), (52, 0, 100000, 4000),
                (118 + min(4, r // 3), h // 5, 100000, 1500), (63 + min(5, r // 2), 0, 100000, 800),
                (90, h // 2, 100000, 400), (5, 0, 100000, 10000), (51, 0, 100000, 3000)]
        if r >= 6:
            rare.append((88, h // 2, 100000, 150))
            rare.append((62, 0, 100000, 500))
        if r >= 2:
            # Awakening materials (69 to 72 by the drill's grade: 69 + grade // 5, the
            # grade of the drills of rank r about 1.6 r), that of the rank's drills and the
            # next: no map spawned them, and the code-1000 chests that draw them from a
            # map's treasure list spawn on none of the maps whose lists hold them.
            awaken = 69 + min(3, (8 * r // 5) // 5)
            rare.append((awaken, h // 2, 100000, 250))
            if awaken < 72:
                rare.append((awaken + 1, h // 2, 100000, 150))
        if r >= 3:
            # Veins of two of the four gems (55 to 58, veins 272 to 275) that the drills of
            # grade 11 and up ask for, from the rank whose ore opens the first of them: with
            # the one vein of maps 22 to 25 alone, the player of ranks 3 to 5 waited for
            # them, and every drill of ranks 7 to 12 sent him back to those maps.
            rare.append((272 + k % 4, h // 3, 100000, 6000))
            rare.append((272 + (k + 2) % 4, h // 3, 100000, 6000))
        # The ores of the drills a rank opens lie on every map of it: Obsidian (rank 5)
        # was the ground of its last two maps only and Divine Iron (rank 8) of its last
        # two, and the player dug the first ones with the drill of the rank before.
        for ore in sorted({METAL_ORE[t] for t in range(20) if block_rank(METAL_ORE[t]) == r}):
            if ore not in (main, deep, third):
                rare.append((ore, 0, 100000, 40000))
        if k == 5:
            rare.append((123, 0, 100000, 60000))
        if r >= 3:
            rare.append((260 + min(33, k - 10 if k > 10 else 0), h // 3, 100000, 20000))
        return bands, rare
    if kind == "under":
        j = num - 50
        pool = ground_pool(UNDER_RANK[j])
        bands = [(0, h // 2, pool[j % len(pool)]), (h // 2, 100000, pool[(j + 1) % len(pool)])]
        rare = [(210 + 4 * j + q, 0, 100000, 5000 + 1000 * q) for q in range(4)]
        rare += [(260 + 3 * j + q, 0, 100000, 30000) for q in range(3)]
        rare += [(250 + j, 0, 100000, 2000), (61, 0, 100000, 800), (91, h // 2, 100000, 200), (62, 0, 100000, 700)]
        return bands, rare
    if kind == "race":
        # Courses 0 to 2 and 5 are open from the first gate trip (rank 0 blocks); 3 and 4
        # only above ranks 8 and 9.
        bands = [(0, 100000, [0, 1, 11, 10, 0, 12][num - 100])]
        rare = [(3, 0, 100000, 100000), (4, 0, 100000, 80000), (101, 0, 100000, 30000), (59, 0, 100000, 2000)]
        return bands, rare
    if kind == "elf":
        j = num - 200
        pool = ground_pool(ELF_RANK[j])
        bands = [(0, 100000, pool[j % len(pool)])]
        if ELF_RANK[j] == 0:
            # Elf Garden: the ores of the first drills (tin only here), coal, Repair Stone
            # blocks and wooden chests, all of rank 0.
            return bands, [(7, 0, 100000, 60000), (8, 0, 100000, 60000), (9, 0, 100000, 40000),
                           (6, 0, 100000, 50000), (53, 0, 100000, 6000), (107, 0, 100000, 3000)]
        rare = [(260 + (j * 4 + q) % 34, 0, 100000, 40000) for q in range(3)]
        rare += [(210 + (j * 5) % 40, 0, 100000, 6000), (250 + j, 0, 100000, 3000), (90, 0, 100000, 1000)]
        if j == 1:
            rare.append((91, 0, 100000, 1500))
        return bands, rare
    if kind == "trip":
        return [(0, 100000, ground_pool(5)[0])], [(88, 0, 100000, 5000), (86, 0, 100000, 20000), (89, 0, 100000, 20000),
                                     (113, 0, 100000, 4000), (83, 0, 100000, 8000)]
    # the vault
    return [(0, 100000, ground_pool(6)[0])], [(24, 0, 100000, 200000), (25, 0, 100000, 100000), (58, 0, 100000, 20000), (111, 0, 100000, 20000)]


def spawn_rows():
    rows = []
    for num, w, h, g, ja, en, kind in MAPS:
        bands, rare = map_blocks(num, kind, h)
        for lo, hi, stone in bands:
            rows.append([num, 0, stone, lo, hi, 1000000])
        # The bottom row (depth h) holds only its band's guaranteed stone, which a player
        # allowed on the map can dig: the stairs, the goal and the under-map entrance stand
        # there and can always be dug to.
        for stone, lo, hi, rate in rare:
            rows.append([num, 0, stone, lo, min(hi, h - 1), rate])
    return rows


# ---------------------------------------------------------------- enchants
STAT_JA = ["体力", "採掘力", "攻撃力", "攻撃速度", "移動速度", "防御力", "幸運", "釣り力"]
STAT_EN = ["Health", "Mining", "Attack", "Attack Speed", "Move Speed", "Defense", "Luck", "Fishing"]
ROMAN = ["I", "II", "III", "IV", "V"]


def enchant_rows():
    rows = []  # (index, release, rank, category, upgrade, ja, disc_ja, en, disc_en)

    def add(i, rank, cat, ja, dja, en, den, up=-1, release=1):
        rows.append([i, release, rank, cat, 10 * (rank + 1), up, ja, dja, en, den])

    adds = [10, 20, 40, 80, 80]
    rates = ["8", "15", "25", "40", "80"]
    for s in range(8):
        for t in range(5):
            i = s * 5 + t
            up = i + 1 if t < 4 else -1
            amount = adds[t] if t < 4 else 80
            add(i, [0, 0, 1, 2, 3][t], 0, STAT_JA[s] + "+" + ROMAN[t], STAT_JA[s] + "が" + str(amount) + "上がる",
                STAT_EN[s] + " Up " + ROMAN[t], "Adds " + str(amount) + " to " + STAT_EN[s] + ".", up)
    for t, a in enumerate([200, 400, 700, 1000, 2000]):
        i = 40 + t
        add(i, [0, 0, 1, 2, 3][t], 0, "耐久+" + ROMAN[t], "最大耐久が" + str(a) + "上がる",
            "Durability Up " + ROMAN[t], "Adds " + str(a) + " to the drill's durability.", i + 1 if t < 4 else -1)
    mult_rates = [["8", "15", "25", "40", "80"]] * 9
    mult_rates[1] = ["8", "15", "25", "40", "48"]
    for s in range(9):
        for t in range(5):
            i = 45 + s * 5 + t
            pct = mult_rates[s][t]
            if s < 8:
                ja, en = STAT_JA[s] + "x" + ROMAN[t], STAT_EN[s] + " Boost " + ROMAN[t]
                dja, den = STAT_JA[s] + "が" + pct + "%上がる", STAT_EN[s] + " rises by " + pct + "%."
            else:
                ja, en = "耐久x" + ROMAN[t], "Durability Boost " + ROMAN[t]
                dja, den = "最大耐久が" + pct + "%上がる", "Durability rises by " + pct + "%."
            add(i, [1, 2, 3, 4, 5][t], 1, ja, dja, en, den, i + 1 if t < 4 else -1)
    add(90, 5, 2, "不壊", "耐久が0になっても壊れない", "Unbreakable", "The drill never breaks at 0 durability.")
    for t in range(5):
        add(91 + t, [0, 1, 2, 3, 4][t], 2, "光" + ROMAN[t], "周りが" + str(t + 1) + "マス明るくなる",
            "Light " + ROMAN[t], "Lights " + str(t + 1) + " more cells around you.", 92 + t if t < 4 else -1)
    for t in range(5):
        add(96 + t, [1, 2, 3, 4, 5][t], 2, "精霊" + ROMAN[t], "精霊レベル" + str(t + 1) + "が周りを守る",
            "Spirit " + ROMAN[t], "Spirits of level " + str(t + 1) + " circle you.", 97 + t if t < 4 else -1)
    for t, a in enumerate([2, 5, 10, 20, 100]):
        add(101 + t, [0, 1, 2, 3, 5][t], 0, "経験+" + ROMAN[t], "ヒットごとに経験値" + str(a),
            "Experience " + ROMAN[t], "Each hit gives " + str(a) + " experience.", 102 + t if t < 4 else -1)
    for t, a in enumerate([3, 6, 12, 30, 100]):
        add(106 + t, [0, 1, 2, 3, 5][t], 0, "金運+" + ROMAN[t], "ヒットごとに" + str(a) + "ゴールド",
            "Gold " + ROMAN[t], "Each hit gives " + str(a) + " gold.", 107 + t if t < 4 else -1)
    add(111, 4, 0, "共鳴I", "他の装備ドリルの能力の11%を得る", "Resonance I",
        "Gains 11% of the other equipped drills' values.", 112)
    add(112, 5, 0, "共鳴II", "他の装備ドリルの能力の13%を得る", "Resonance II",
        "Gains 13% of the other equipped drills' values.")
    for i in (113, 114, 115):
        add(i, 0, 0, "未使用" + str(i), "効果なし", "Unused " + str(i), "No effect.", -1, release=0)
    for t, a in enumerate([30, 100, 150, 200, 300]):
        add(116 + t, [1, 2, 3, 4, 5][t], 0, "全能力+" + ROMAN[t], "全ての能力が" + str(a) + "上がる",
            "All Up " + ROMAN[t], "Adds " + str(a) + " to every value.", 117 + t if t < 4 else -1)
    for t in range(5):
        add(121 + t, [0, 1, 2, 3, 4][t], 2, "視野" + ROMAN[t], "視野が" + str(t + 2) + "広がる",
            "Vision " + ROMAN[t], "Widens the view by " + str(t + 2) + ".", 122 + t if t < 4 else -1)
    for t in range(3):
        add(126 + t, [2, 3, 5][t], 2, "手裏剣" + ROMAN[t], "手裏剣レベル" + str(t + 1),
            "Shuriken " + ROMAN[t], "Throws shurikens of level " + str(t + 1) + ".", 127 + t if t < 2 else -1)
    add(129, 4, 2, "千里眼", "視野5と光4を得る", "Far Sight", "Vision 5 and light 4.")
    pairs = [(1, 3, "採掘と攻撃速度"), (2, 3, "攻撃と攻撃速度"), (0, 5, "体力と防御"), (6, 7, "幸運と釣り")]
    for j, (a, b, ja) in enumerate(pairs):
        add(130 + j, 4, 1, ja + "x40%", ja + "が40%上がる", STAT_EN[a] + " and " + STAT_EN[b] + " Boost",
            STAT_EN[a] + " and " + STAT_EN[b] + " rise by 40%.")
    add(134, 5, 0, "無限耐久", "最大耐久が99999上がる", "Endless Durability", "Adds 99999 to durability.")
    add(135, 5, 1, "狂戦士", "攻撃2倍 防御-9999", "Berserker", "Doubles Attack and lowers Defense by 9999.")
    add(136, 5, 1, "覇者", "全ての能力が30%上がる", "Conqueror", "Every value rises by 30%.")
    add(137, 5, 0, "神速", "攻撃速度が9999上がる", "Godspeed", "Adds 9999 to Attack Speed.")
    add(138, 4, 2, "貫通", "前方9マスも掘る", "Piercing", "Also hits nine cells straight ahead.")
    add(139, 4, 2, "横薙ぎ", "左右7マスずつも掘る", "Sweep", "Also hits seven cells on each side.")
    rows.sort(key=lambda r: r[0])
    for n, r in enumerate(rows):
        assert r[0] == n
    return rows


# ---------------------------------------------------------------- accessories
ACCE = [  # (ja, en, effect ja, effect en, max level, sell value)
    ("体力の指輪", "Ring of Health", "体力+1/レベル", "Health +1 per level", 100, 500),
    ("採掘の指輪", "Ring of Mining", "採掘力+1/レベル", "Mining +1 per level", 100, 500),
    ("攻撃の指輪", "Ring of Attack", "攻撃力+1/レベル", "Attack +1 per level", 100, 500),
    ("速攻の指輪", "Ring of Haste", "攻撃速度+1/レベル", "Attack Speed +1 per level", 100, 500),
    ("疾風の指輪", "Ring of Wind", "移動速度+1/レベル", "Move Speed +1 per level", 100, 500),
    ("守りの指輪", "Ring of Guard", "防御力+1/レベル", "Defense +1 per level", 100, 500),
    ("幸運の指輪", "Ring of Luck", "幸運+1/レベル", "Luck +1 per level", 100, 500),
    ("釣りの指輪", "Ring of Fishing", "釣り力+1/レベル", "Fishing +1 per level", 100, 500),
    ("万能の指輪", "Ring of All", "全能力+1/レベル", "Every value +1 per level", 100, 3000),
    ("学びの首飾り", "Amulet of Learning", "経験値+1%/レベル", "Experience +1% per level", 100, 2000),
    ("体力の首飾り", "Amulet of Health", "体力+2/レベル", "Health +2 per level", 200, 1500),
    ("採掘の首飾り", "Amulet of Mining", "採掘力+2/レベル", "Mining +2 per level", 200, 1500),
    ("攻撃の首飾り", "Amulet of Attack", "攻撃力+2/レベル", "Attack +2 per level", 200, 1500),
    ("速攻の首飾り", "Amulet of Haste", "攻撃速度+2/レベル", "Attack Speed +2 per level", 200, 1500),
    ("疾風の首飾り", "Amulet of Wind", "移動速度+2/レベル", "Move Speed +2 per level", 200, 1500),
    ("守りの首飾り", "Amulet of Guard", "防御力+2/レベル", "Defense +2 per level", 200, 1500),
    ("幸運の首飾り", "Amulet of Luck", "幸運+2/レベル", "Luck +2 per level", 200, 1500),
    ("釣りの首飾り", "Amulet of Fishing", "釣り力+2/レベル", "Fishing +2 per level", 200, 1500),
    ("賢者の首飾り", "Sage Amulet", "経験値+1.5%/レベル", "Experience +1.5% per level", 100, 4000),
    ("職人の腕輪", "Artisan Bracelet", "ドリルの消耗-0.5%/レベル(最大99%)", "Drill wear -0.5% per level (at most 99%)", 198, 5000),
    ("砕きの腕輪", "Crusher Bracelet", "ブロック即破壊率+0.1%/レベル", "Instant block break +0.1% per level", 100, 5000),
    ("狩人の腕輪", "Hunter Bracelet", "敵即撃破率+0.1%/レベル", "Instant enemy kill +0.1% per level", 100, 5000),
    ("英雄の腕輪", "Hero Bracelet", "ボス即撃破率+0.1%/レベル", "Instant boss kill +0.1% per level", 100, 8000),
    ("爆裂の腕輪", "Blast Bracelet", "攻撃時に爆発する確率+0.1%/レベル", "Blast chance +0.1% per level", 100, 5000),
    ("漁師の耳飾り", "Angler Earring", "魚の売値+1%/レベル", "Fish gold +1% per level", 100, 3000),
    ("耐爆の耳飾り", "Blastproof Earring", "爆弾ダメージ-0.9%/レベル", "Bomb damage -0.9% per level", 100, 3000),
    ("大爆の耳飾り", "Big Bomb Earring", "爆弾の範囲+1/レベル", "Bomb size +1 per level", 5, 10000),
    ("呪いの仮面", "Cursed Mask", "体力が常に1になる", "Hit points always become 1", 1, 100),
    ("天才の冠", "Genius Crown", "経験値+3%/レベル", "Experience +3% per level", 50, 20000),
    ("商人の冠", "Merchant Crown", "素材が上限を超えた分を売値の1%/レベルで換金", "Materials over the limit pay 1% of their value per level", 100, 20000),
]


# ---------------------------------------------------------------- items, rare items, fish
ITEMS = [  # (ja, en, disc ja, disc en, release, value)
    ("回復薬", "Potion", "体力を500回復する", "Restores 500 hit points.", 1, 1),
    ("回復薬II", "Potion II", "今は使えない", "Cannot be used now.", 0, 0),
    ("回復薬III", "Potion III", "今は使えない", "Cannot be used now.", 0, 0),
    ("回復薬MAX", "Potion MAX", "今は使えない", "Cannot be used now.", 0, 0),
    ("帰還の羽", "Return Feather", "ホーム洞窟の地上へ戻る", "Returns to the surface of the Home Cave.", 1, 3),
    ("ワープの杭", "Warp Stake", "今いる場所にワープポイントを置く", "Sets a warp point where you stand.", 1, 5),
    ("記憶チップ", "Memory Chip", "ホーム洞窟を作り直す", "Rebuilds the Home Cave from scratch.", 1, 10),
    ("忘却の書", "Book of Forgetting", "振り分けた能力を元に戻す", "Resets the allocated status points.", 1, 20),
    ("玉手箱", "Treasure Box", "星1のエンチャントを1つ得る", "Gives one one-star enchantment.", 1, 2),
    ("金の玉手箱", "Golden Box", "星2から5のエンチャントを1つ得る", "Gives one enchantment of two to five stars.", 1, 20),
    ("採掘ブースト", "Mining Boost", "キャンプまで採掘力が上がる", "Raises Mining until you camp.", 1, 10),
    ("ドロップブースト", "Drop Boost", "キャンプまでドロップが増える", "More drops until you camp.", 1, 10),
    ("スピードブースト", "Speed Boost", "キャンプまで速くなる", "Faster until you camp.", 1, 10),
    ("経験値ブースト", "Experience Boost", "キャンプまで経験値が2倍", "Double experience until you camp.", 1, 10),
    ("予備の品14", "Spare 14", "今は使えない", "Cannot be used now.", 0, 0),
    ("予備の品15", "Spare 15", "今は使えない", "Cannot be used now.", 0, 0),
    ("ボスの羅針盤", "Boss Compass", "ボスの居場所を示す", "Shows where the bosses are.", 1, 5),
    ("究極送還", "Ultimate Recall", "エンチャント画面でドリルを守る", "Protects a drill; used on the enchant screen.", 1, 50),
    ("虹の欠片", "Rainbow Shard", "今は使えない", "Cannot be used now.", 0, 0),
    ("捕獲ボール", "Capture Ball", "次のボスを必ずペットにする", "The next boss surely becomes a pet.", 1, 30),
]
RARE = [  # (ja, en, disc ja, disc en, value, max)
    ("賢者の書", "Sage's Tome", "経験値の倍率+1", "Experience factor +1 each.", 500, 3),
    ("黄金の天秤", "Golden Scale", "素材の売値+100%", "Material prices +100% each.", 500, 3),
    ("双牙の印", "Twin Fang Seal", "攻撃のヒット数+1", "One more hit per attack each.", 800, 3),
    ("ドリル倉庫", "Drill Rack", "ドリルの所持上限+10", "Drill limit +10 each.", 50, 30),
    ("学者のお守り", "Scholar Charm", "経験値+3%", "Experience +3% each.", 30, 100),
    ("商人の印", "Merchant Seal", "素材の売値+3%", "Material prices +3% each.", 30, 100),
    ("修練の重り", "Training Weight", "能力の振り分け上限+10", "Allocation cap +10 each.", 30, 100),
]
FISH = [  # (ja, en, size cm, need power)
    ("メダカ", "Ricefish", 4, 1), ("フナ", "Crucian", 25, 5), ("ドジョウ", "Loach", 15, 8), ("オイカワ", "Pale Chub", 15, 10),
    ("ヤマメ", "Yamame Trout", 30, 20), ("イワナ", "Char", 40, 30), ("ニジマス", "Rainbow Trout", 50, 50),
    ("ナマズ", "Catfish", 70, 80), ("コイ", "Carp", 80, 100), ("ウナギ", "Eel", 90, 150), ("洞窟魚", "Cave Fish", 20, 200),
    ("盲目の魚", "Blind Fish", 25, 300), ("光る魚", "Glow Fish", 30, 400), ("岩魚", "Rock Fish", 45, 600),
    ("鉄の魚", "Iron Fish", 60, 800), ("水晶魚", "Crystal Fish", 50, 1000), ("溶岩魚", "Lava Fish", 70, 1500),
    ("氷魚", "Ice Fish", 40, 2000), ("雷魚", "Thunder Fish", 90, 3000), ("古代魚", "Ancient Fish", 150, 4000),
    ("巨大ナマズ", "Giant Catfish", 200, 6000), ("竜魚", "Dragon Fish", 180, 8000), ("星魚", "Star Fish", 60, 10000),
    ("影魚", "Shadow Fish", 100, 13000), ("虹魚", "Rainbow Fish", 120, 16000), ("黄金魚", "Golden Fish", 80, 20000),
    ("深淵魚", "Abyss Fish", 250, 26000), ("幻の魚", "Phantom Fish", 160, 32000), ("大海竜", "Sea Dragon", 400, 40000),
    ("神魚", "Divine Fish", 300, 50000), ("月光魚", "Moonlight Fish", 70, 60000), ("混沌魚", "Chaos Fish", 350, 75000),
    ("時の魚", "Fish of Time", 220, 90000), ("星核魚", "Star Core Fish", 500, 110000), ("主", "The Old One", 800, 150000),
    ("夢の魚", "Dream Fish", 50, 3000), ("キノコ魚", "Mushroom Fish", 35, 5000), ("金庫魚", "Vault Fish", 66, 20000),
    ("エルフの魚", "Elf Fish", 44, 15000), ("未発見の魚", "Undiscovered Fish", 999, 999999),
]


def main():
    os.makedirs(OUT, exist_ok=True)
    drills, drill_names = drill_rows()
    write("drill.csv", DRILL_HEADER, drills)
    write("sozai.csv", ["SaveNumber", "Release", "ImagePass", "Memo", "SozaiRank", "Category", "Disc", "Name",
                        "Disc_en", "Name_en", "SellValue"], material_rows(drill_names))
    write("stone.csv", STONE_HEADER, stones())
    write("mapStone.csv", ["MapNumber", "Rank", "StoneNumber", "MinDepth", "MaxDepth", "SpawnRate"], spawn_rows())
    gates = []
    by_num = {m[0]: m for m in MAPS}
    for k in range(50):
        m = by_num[k]
        gates.append([k, "gate_%02d" % k, gate_rank(k), -1, 52, m[4], m[5]])
    write("mapGate.csv", ["MapNumber", "ImagePass", "Rank", "KoteiDrill", "NeedSozai", "Name", "Name_en"], gates)
    write("enchant.csv", ["EnchantIndex", "Release", "Rank", "Category", "Cost", "UpGrade", "Name", "Disc",
                          "Name_en", "Disc_en"], enchant_rows())
    write("accessory.csv", ["SaveNumber", "Release", "ImagePass", "Rare", "Category", "Disc", "Disc_en", "Name",
                            "Name_en", "MaxLevel", "SellValue", "Kouka"],
          [[n, 1, "acce_%02d" % n, min(5, n // 6), n // 10, a[2], a[3], a[0], a[1], a[4], a[5], n]
           for n, a in enumerate(ACCE)])
    write("item.csv", ["SaveNumber", "Release", "Rank", "Name", "Disc", "Name_en", "Disc_en", "ImagePass", "Kouka",
                       "Value"],
          [[n, it[4], 0, it[0], it[2], it[1], it[3], "item_%02d" % n, n, it[5]] for n, it in enumerate(ITEMS)])
    write("rareItem.csv", ["SaveNumber", "Release", "Name", "Disc", "Name_en", "Disc_en", "ImagePass", "Kouka",
                           "Value", "Max"],
          [[n, 1, r[0], r[2], r[1], r[3], "rare_%02d" % n, n, r[4], r[5]] for n, r in enumerate(RARE)])
    write("fish.csv", ["SaveNumber", "Release", "ImagePass", "Memo", "Size", "NeedPower", "Category", "Name",
                       "Name_en"],
          [[n, 0 if n == len(FISH) - 1 else 1, "fish_%03d" % n, "fish", f[2], f[3], n // 10, f[0], f[1]]
           for n, f in enumerate(FISH)])
    # the map list, for the README and the asset generator
    with open(os.path.join(os.path.dirname(__file__), "maps.txt"), "w", encoding="utf-8") as f:
        for pos, m in enumerate(MAPS):
            f.write("| %d | %d | %d | %d | %d | %s | %s | %s |\n" % (m[0], m[1], m[2], m[3], bgm_of(pos), m[6],
                                                                    m[4], m[5]))


if __name__ == "__main__":
    main()
