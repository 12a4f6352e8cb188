#include "generators/math/story_wordings.h"

namespace quillo {

const std::vector<std::string>& addStoryWordings() {
  static const std::vector<std::string> wordings = {
      "树上有 {} 只小鸟，又飞来 {} 只，现在一共有几只？",
      "小明有 {} 支铅笔，妈妈又给他买了 {} 支，现在小明有几支铅笔？",
      "池塘里有 {} 只鸭子，又游来 {} 只，现在池塘里有几只鸭子？",
      "停车场有 {} 辆汽车，又开来 {} 辆，现在停车场有几辆汽车？",
      "操场上有 {} 个同学在跳绳，又来了 {} 个同学，现在一共有几个同学在跳绳？",
      "小红折了 {} 颗星星，小兰折了 {} 颗星星，两人一共折了几颗星星？",
  };
  return wordings;
}

const std::vector<std::string>& subStoryWordings() {
  static const std::vector<std::string> wordings = {
      "盘子里有 {} 个苹果，吃了 {} 个，还剩几个？",
      "树上有 {} 只小鸟，飞走了 {} 只，树上还剩几只小鸟？",
      "停车场有 {} 辆汽车，开走了 {} 辆，还剩几辆汽车？",
      "小华有 {} 张贴画，送给同学 {} 张，小华还剩几张贴画？",
      "书架上有 {} 本故事书，借走了 {} 本，书架上还剩几本故事书？",
  };
  return wordings;
}

const std::vector<std::string>& mulStoryWordings() {
  static const std::vector<std::string> wordings = {
      "每行站 {} 人，站了 {} 行，一共有多少人？",
      "每盒有 {} 支铅笔，买了 {} 盒，一共有多少支铅笔？",
      "一只小兔每天吃 {} 根萝卜，吃了 {} 天，一共吃了多少根萝卜？",
      "每辆车坐 {} 人，有 {} 辆车，一共能坐多少人？",
      "一本练习本 {} 元，买 {} 本要多少元？",
  };
  return wordings;
}

const std::vector<std::string>& divStoryWordings() {
  static const std::vector<std::string> wordings = {
      "把 {} 个苹果平均分给 {} 个小朋友，每人分几个？",
      "有 {} 支铅笔，平均放进 {} 个笔筒里，每个笔筒放几支？",
      "有 {} 个同学去划船，平均坐 {} 条船，每条船坐几人？",
      "把 {} 朵花平均插在 {} 个花瓶里，每个花瓶插几朵？",
  };
  return wordings;
}

const std::vector<std::string>& mulAddStoryWordings() {
  static const std::vector<std::string> wordings = {
      "教室有 {} 排座位，每排 {} 个，又加了 {} 个座位，一共多少个座位？",
      "书架有 {} 层，每层放 {} 本书，又放进 {} 本，一共有多少本书？",
      "妈妈买了 {} 盒鸡蛋，每盒 {} 个，家里原来还有 {} 个，现在一共有多少个鸡蛋？",
      "操场上有 {} 队同学，每队 {} 人，又来了 {} 人，现在一共有多少人？",
  };
  return wordings;
}

const std::vector<std::string>& changeStoryWordings() {
  static const std::vector<std::string> wordings = {
      "一个文具盒 {} 元，买 {} 个，付了 {} 元，应找回多少元？",
      "一本笔记本 {} 元，小明买了 {} 本，给售货员 {} 元，应找回多少元？",
      "一个面包 {} 元，妈妈买了 {} 个，付给阿姨 {} 元，应找回多少元？",
      "一个小皮球 {} 元，买 {} 个，付了 {} 元，应找回多少元？",
  };
  return wordings;
}

const std::vector<std::string>& rateStoryWordings() {
  static const std::vector<std::string> wordings = {
      "一辆汽车 {} 小时行了 {} 千米，照这样速度，{} 小时能行多少千米？",
      "小明 {} 小时走了 {} 千米，照这样的速度，{} 小时能走多少千米？",
      "一台机器 {} 小时加工 {} 个零件，照这样计算，{} 小时能加工多少个零件？",
      "小丽 {} 天看了 {} 页书，照这样的速度，{} 天能看多少页？",
  };
  return wordings;
}

const std::vector<std::string>& setPriceStoryWordings() {
  static const std::vector<std::string> wordings = {
      "一张桌子 {} 元、一把椅子 {} 元，买 {} 套桌椅一共多少元？",
      "一个面包 {} 元、一瓶牛奶 {} 元，买 {} 份这样的早餐一共多少元？",
      "一本故事书 {} 元、一本连环画 {} 元，两种书各买 {} 本，一共多少元？",
      "一本笔记本 {} 元、一支铅笔 {} 元，给 {} 名同学每人买一本笔记本和一支铅笔，一共多少元？",
  };
  return wordings;
}

std::string fillWording(const std::string& wording, std::initializer_list<long long> values) {
  std::string out;
  auto value = values.begin();
  std::size_t pos = 0;
  for (std::size_t mark = wording.find("{}"); mark != std::string::npos;
       mark = wording.find("{}", pos)) {
    out.append(wording, pos, mark - pos);
    if (value != values.end()) out += std::to_string(*value++);
    pos = mark + 2;
  }
  out.append(wording, pos, std::string::npos);
  return out;
}

}  // namespace quillo
