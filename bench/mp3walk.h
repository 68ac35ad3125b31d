/* mp3walk.h: the folder walk the floor programs share. Calls `each` for every
 * file below `folder` whose name ends in ".mp3" (any letter case); folders
 * whose name starts with "." are skipped. */
#pragma once
#include <dirent.h>
#include <stdio.h>
#include <string.h>
#include <strings.h>

static void walk_mp3(const char *folder, void (*each)(const char *path))
{
    DIR *dir = opendir(folder);
    struct dirent *entry;
    char path[4096];
    if (!dir)
        return;
    while ((entry = readdir(dir)) != NULL) {
        if (entry->d_name[0] == '.')
            continue;
        snprintf(path, sizeof path, "%s/%s", folder, entry->d_name);
        size_t length = strlen(entry->d_name);
        if (entry->d_type == DT_DIR)
            walk_mp3(path, each);
        else if (length > 4 && strcasecmp(entry->d_name + length - 4, ".mp3") == 0)
            each(path);
    }
    closedir(dir);
}
