/* floor_rename.c PLAN: the least a renamer must do. PLAN holds one
 * "old path -> new path" line per file (the output of
 * `lorvane-cli rename --dry-run`); for each line the missing folders of the
 * new path are created and the file is renamed. */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

static char made[4096];

static void make_folders(char *path)
{
    char *slash = strrchr(path, '/');
    if (!slash)
        return;
    *slash = 0;
    if (strcmp(path, made) != 0) {
        for (char *p = path + 1; *p; p++) {
            if (*p == '/') {
                *p = 0;
                mkdir(path, 0777);
                *p = '/';
            }
        }
        mkdir(path, 0777);
        snprintf(made, sizeof made, "%s", path);
    }
    *slash = '/';
}

int main(int argc, char **argv)
{
    char line[8192];
    FILE *plan = argc > 1 ? fopen(argv[1], "r") : NULL;
    int failed = 0;
    if (!plan)
        return 2;
    while (fgets(line, sizeof line, plan)) {
        line[strcspn(line, "\n")] = 0;
        char *arrow = strstr(line, " -> ");
        if (!arrow)
            continue;
        *arrow = 0;
        char *target = arrow + 4;
        make_folders(target);
        if (renameat2(AT_FDCWD, line, AT_FDCWD, target, RENAME_NOREPLACE) != 0)
            failed++;
    }
    fclose(plan);
    return failed ? 1 : 0;
}
