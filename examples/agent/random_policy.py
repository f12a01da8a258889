#!/usr/bin/env python3
"""A random policy for skyrend's learning agents, over the line protocol.

Starts the game given after "--", answers every decision with uniform random
actions, and sends "quit" once the asked number of episodes has ended. Only
Python 3's standard library is used.

    python3 examples/agent/random_policy.py --episodes 3 -- \\
        build/release/app/skyrend --headless --scene agent_arena --agent external --seed 7
"""
import argparse
import math
import random
import subprocess
import sys


def parse_header(lines):
    """Reads the header; returns {name: branch sizes} and the agent count."""
    first = next(lines)
    if first != "skyrend-agent 1":
        raise RuntimeError("not an agent protocol stream: " + first)
    branches, agents = {}, 0
    for line in lines:
        if line == "ready":
            return branches, agents
        f = line.split(" ")
        if f[0] != "behaviour":
            raise RuntimeError("unexpected header line: " + line)
        agents += int(f[f.index("agents") + 1])
        k = f.index("branches")
        count = int(f[k + 1])
        branches[f[1]] = [int(v) for v in f[k + 2:k + 2 + count]]
    raise RuntimeError("the game closed before ready")


def run(command, episodes, seed):
    rng = random.Random(seed)
    game = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
    lines = (line.rstrip("\n") for line in game.stdout)
    behaviours, _ = parse_header(lines)
    sizes = next(iter(behaviours.values())) if behaviours else []
    asked, ended, quitting = [], 0, False
    for line in lines:
        f = line.split(" ")
        if f[0] == "obs":
            values = [float(v) for v in f[5:]]
            if not all(math.isfinite(v) for v in values):
                raise RuntimeError("an observation that is not a number: " + line)
            asked.append(int(f[1]))
        elif f[0] == "sync":
            answers = ["act %d %s" % (a, " ".join(str(rng.randrange(s)) for s in sizes)) for a in asked]
            asked = []
            if ended >= episodes and not quitting:
                answers = ["quit"]
                quitting = True
            game.stdin.write("\n".join(answers) + "\n")
            game.stdin.flush()
        elif f[0] == "end":
            ended += 1
            print("episode %d ended: %s, reward %s" % (ended, f[6], f[5]), file=sys.stderr)
        elif f[0] == "bye":
            break
        elif f[0] == "error":
            print(line, file=sys.stderr)
            break
    game.stdin.close()
    return game.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--episodes", type=int, default=3, help="quit after this many episodes ended")
    parser.add_argument("--seed", type=int, default=1, help="seed of this policy's own random stream")
    parser.add_argument("command", nargs=argparse.REMAINDER, help="-- the game's command line")
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("give the game's command line after --")
    sys.exit(run(command, args.episodes, args.seed))


if __name__ == "__main__":
    main()
