// Converter for older job files (".trk").
//
// The ".trk" form read here is plain text, one record a line:
//
//   TRK 1                              first line, always
//   # ...                              comment, ignored (also blank lines)
//   JOB <name>                         the job name
//   BORE <n>,<yaw %>,<roll>,<pitch %>,<temperature>,<battery>,<away m>,<lateral m>,<elevation m>,<depth m>
//                                      one drill pipe, in drilling order
//   DELETED <same fields as BORE>      a pipe that was recorded and deleted
//
// ConvertTrkToDest(source, prefix) writes prefix + "_hdr.txt", "_topo.txt",
// "_feat.txt", "_obst.txt", "_plan.txt", "_bore.txt" and "_notes.txt". The bore
// file has two heading lines, then one line a pipe:
//   <n>,<yaw %>,<roll>,<pitch %>,<temperature>,<battery>,<flag>,0,0,<away>,<lateral>,<elevation>,<-depth>
// where <flag> is 1 for a deleted pipe, else 0.
//
// Result: 0 done; 1 source cannot be read; 2 not a ".trk" file of this form;
// 3 a malformed line; 4 an output file cannot be written.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#define PLEXCON_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct Pipe {
    std::string fields[10];
    bool deleted = false;
};

std::string trim(const std::string &s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

bool isNumber(const std::string &s)
{
    if (s.empty())
        return false;
    char *end = nullptr;
    std::strtod(s.c_str(), &end);
    return end && *end == '\0';
}

bool parsePipe(const std::string &rest, Pipe &p)
{
    std::stringstream in(rest);
    std::string item;
    int n = 0;
    while (std::getline(in, item, ',')) {
        if (n >= 10)
            return false;
        item = trim(item);
        if (!isNumber(item))
            return false;
        p.fields[n++] = item;
    }
    return n == 10;
}

bool writeFile(const std::string &name, const std::string &text)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out << text;
    return bool(out);
}

std::string negate(const std::string &v)
{
    if (!v.empty() && v[0] == '-')
        return v.substr(1);
    if (!v.empty() && v[0] == '+')
        return "-" + v.substr(1);
    return "-" + v;
}

} // namespace

PLEXCON_EXPORT int ConvertTrkToDest(char *source, const char *prefix)
{
    if (!source || !prefix)
        return 1;
    std::ifstream in(source);
    if (!in)
        return 1;
    std::string line;
    if (!std::getline(in, line) || trim(line) != "TRK 1")
        return 2;

    std::string job;
    std::vector<Pipe> pipes;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        const auto space = line.find(' ');
        const std::string key = line.substr(0, space);
        const std::string rest = space == std::string::npos ? std::string() : trim(line.substr(space + 1));
        if (key == "JOB") {
            job = rest;
        } else if (key == "BORE" || key == "DELETED") {
            Pipe p;
            if (!parsePipe(rest, p))
                return 3;
            p.deleted = key == "DELETED";
            pipes.push_back(p);
        } else {
            return 3;
        }
    }

    std::string bore = "Converted bore\nn,yaw,roll,pitch,temperature,battery,deleted,,,away,lateral,elevation,depth\n";
    for (const Pipe &p : pipes) {
        bore += p.fields[0] + "," + p.fields[1] + "," + p.fields[2] + "," + p.fields[3] + ","
            + p.fields[4] + "," + p.fields[5] + "," + (p.deleted ? "1" : "0") + ",0,0,"
            + p.fields[6] + "," + p.fields[7] + "," + p.fields[8] + "," + negate(p.fields[9]) + "\n";
    }
    const std::string base(prefix);
    const bool ok = writeFile(base + "_hdr.txt", "Job\n" + job + "\n")
        && writeFile(base + "_topo.txt", "Topography\n")
        && writeFile(base + "_feat.txt", "Features\n")
        && writeFile(base + "_obst.txt", "Obstacles\n")
        && writeFile(base + "_plan.txt", "Plan\n")
        && writeFile(base + "_bore.txt", bore)
        && writeFile(base + "_notes.txt", "Notes\n");
    return ok ? 0 : 4;
}

// Converts into files named after the source; kept for callers of the older interface.
PLEXCON_EXPORT int ConvertTrk(char *source)
{
    return ConvertTrkToDest(source, "kx");
}
