/*
 * Builds the design file text: a heading with the version, then each key of DesignKey::all() that
 * `texts` holds, with a step heading each time the step number changes, and last the looked-up
 * line when its text is not empty.
 */
#include "DesignWriter.h"

#include "DesignKey.h"

std::string writeDesign(const DesignTexts& texts, std::string_view version) {
    std::string file = "# 圆柱蜗杆传动设计计算 wormdrive ";
    file += version;
    file += " 设计文件\n";
    int step = 0;
    // DesignKey lists the keys in the order of the steps and of their entries.
    for (const DesignKey& key : DesignKey::all()) {
        const auto found = texts.find(key.name);
        if (found == texts.end()) {
            continue;
        }
        // `step` starts at 0, so the first key written opens its step's heading unless that key's
        // step is 0.
        if (key.step != step) {
            step = key.step;
            file += "\n# 第" + std::to_string(step) + "步\n";
        }
        file += key.name;
        file += " = ";
        file += found->second;
        file += '\n';
    }
    if (const auto found = texts.find(kLookedUpKey);
        found != texts.end() && !found->second.empty()) {
        file += "\n# 查表取得的值\n";
        file += kLookedUpKey;
        file += " = ";
        file += found->second;
        file += '\n';
    }
    return file;
}
