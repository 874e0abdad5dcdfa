#pragma once
// The configuration file of Qt's offscreen platform for one screen of
// width x height pixels at 96 dots per inch: the platform is started as
// "offscreen:configfile=<path>".
#include <string>

namespace kvr::test {

inline std::string ScreenConfigJson(int width, int height)
{
    return "{\"screens\":[{\"name\":\"s\",\"x\":0,\"y\":0,\"width\":" + std::to_string(width) +
           ",\"height\":" + std::to_string(height) + ",\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}";
}

}  // namespace kvr::test
