// assetgen: draws the sprites and synthesises the sounds named by the master tables.
//   assetgen --tables <data/LowTable> --readme <data/README.md> --out <staged data folder>
//            [--stamp <file touched on success>]
#include <spdlog/spdlog.h>

#include <fstream>
#include <string>

#include "tools/assetgen/AssetGenerator.h"

int main(int argc, char** argv) {
    std::string tables, readme, out, stamp;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i];
        std::string value = argv[i + 1];
        if (key == "--tables") tables = value;
        else if (key == "--readme") readme = value;
        else if (key == "--out") out = value;
        else if (key == "--stamp") stamp = value;
        else {
            spdlog::error("assetgen: unknown option {}", key);
            return 2;
        }
    }
    if (tables.empty() || readme.empty() || out.empty()) {
        spdlog::error("usage: assetgen --tables DIR --readme FILE --out DIR [--stamp FILE]");
        return 2;
    }
    assetgen::AssetGenerator gen(tables, readme, out);
    if (!gen.Run()) return 1;
    if (!stamp.empty()) {
        std::ofstream s(stamp);
        s << "ok\n";
        if (!s) return 1;
    }
    return 0;
}
